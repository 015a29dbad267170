// GameServiceStore: leaderboards.json over the preferences' reader and crash-safe writer.
#include "platform/gameservice/game_service_store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/debug.h"
#include "engine/player_prefs_file.h"

namespace {

constexpr const char* kLog = "GameService:: ";

void LogError(const std::string& text) {
    engine::Debug::LogError(kLog + text);
}

}  // namespace

void GameServiceStore::Open(const std::filesystem::path& dataDir,
                            std::shared_ptr<engine::PrefsFileOps> ops) {
    // Everything from an earlier Open is reset first, so a second Open on another folder carries
    // over neither records nor a refusal to save.
    records = {};
    readFailed = false;
    refusalLogged = false;
    // An empty path here is what marks a memory-only store: Open then skips Load, and Save returns
    // before touching any file.
    file = dataDir.empty() ? std::filesystem::path() : dataDir / kFileName;
    // The system's calls live for the whole run; the no-op deleter leaves them be.
    files = ops ? std::move(ops)
                : std::shared_ptr<engine::PrefsFileOps>(&engine::PrefsFileOps::System(),
                                                        [](engine::PrefsFileOps*) {});
    if (!file.empty()) {
        Load();
    }
}

void GameServiceStore::Load() {
    using engine::PlayerPrefsFile;
    std::string text;
    std::string error;
    switch (PlayerPrefsFile::ReadAll(*files, file, text, error, GameServiceFile::kMaxBytes)) {
        // With no file yet, the records stay empty and readFailed stays false, so the first
        // changed record creates the file.
        case PlayerPrefsFile::ReadResult::Missing:
            return;
        case PlayerPrefsFile::ReadResult::Failed:
            // It may hold the player's scores: never written over in this run.
            LogError("Cannot read " + file.string() + " (" + error +
                     "); scores are kept in memory only, and the file is left as it is.");
            readFailed = true;
            return;
        case PlayerPrefsFile::ReadResult::Read:
            break;
    }
    std::vector<std::string> dropped;
    bool newer = false;
    std::optional<GameServiceRecords> read = GameServiceFile::Parse(text, error, &dropped, &newer);
    if (read && dropped.empty()) {
        records = std::move(*read);
        return;
    }
    // readFailed makes Save refuse for the rest of the run, which keeps this build from replacing
    // the later release's data with its own format.
    if (newer) {
        LogError(file.string() + ": " + error +
                 "; scores are kept in memory only, and the file is left as it is.");
        readFailed = true;
        return;
    }
    std::string asideError;
    // This runs before the write-back at the end, which replaces the file that still holds the
    // dropped entries.
    const auto aside = PlayerPrefsFile::KeepAside(*files, file, asideError);
    const std::string asideText = aside ? "kept aside as " + aside->filename().string()
                                        : "could not keep it aside (" + asideError + ")";
    if (!read) {
        LogError(file.string() + " is unreadable (" + error + "); " + asideText +
                 "; starting with no scores.");
        return;
    }
    records = std::move(*read);
    std::string names;
    for (const std::string& name : dropped) {
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    }
    LogError(file.string() + ": dropped the unreadable entry " + names + "; the others are kept; " +
             asideText + ".");
    // The shortened records are written back at once only if the original was kept aside.
    if (aside) {
        Save();
    }
}

// Looks the id up directly instead of through Best, whose 0 for an absent id would turn away a
// first score of -5. With 50 stored, a report of 50 or 40 returns true without a write, and 60 is
// stored and saved.
bool GameServiceStore::ReportScore(const std::string& id, int64_t score) {
    auto it = records.best.find(id);
    if (it != records.best.end() && it->second >= score) {
        return true;
    }
    records.best[id] = score;
    return Save();
}

bool GameServiceStore::ReportProgress(const std::string& id, double percent) {
    // Refused before the look-up below, which would add an entry; an infinite percent would
    // otherwise clamp to 100 and unlock the achievement.
    if (!std::isfinite(percent)) {
        return false;
    }
    // The look-up adds a zero entry for a new id, so even a first report of 0 is recorded. With 40
    // stored, 25 leaves 40 and 130 becomes 100.
    AchievementProgress& p = records.progress[id];
    // Progress never goes back: 0 % reveals an achievement, 100 % unlocks it for good.
    p.percent = std::max(p.percent, std::clamp(percent, 0.0, 100.0));
    return Save();
}

bool GameServiceStore::Increment(const std::string& id, int64_t steps) {
    // Accepting only positive steps keeps the total from falling below zero, so the subtraction in
    // the check below cannot overflow. With a total 2 short of the maximum, adding 5 gives the
    // maximum.
    if (steps <= 0) {
        return false;
    }
    int64_t& total = records.progress[id].steps;
    // Saturates: a sum past the top would be undefined, and could never be read back.
    total = steps > std::numeric_limits<int64_t>::max() - total
                ? std::numeric_limits<int64_t>::max()
                : total + steps;
    return Save();
}

int64_t GameServiceStore::Best(const std::string& id) const {
    auto it = records.best.find(id);
    return it == records.best.end() ? 0 : it->second;
}

// Writes all records, not just the changed one. Callers update the records first, so after a false
// result the new value still counts in memory.
bool GameServiceStore::Save() {
    if (file.empty()) {
        return true;
    }
    if (readFailed) {
        if (!refusalLogged) {
            LogError("Not saving: " + file.string() +
                     " could not be read, so it is not written over.");
            refusalLogged = true;
        }
        return false;
    }
    std::string error;
    if (!engine::PlayerPrefsFile::WriteAtomically(*files, file, GameServiceFile::Serialize(records),
                                                  error)) {
        LogError("Cannot save " + file.string() + ": " + error);
        return false;
    }
    return true;
}
