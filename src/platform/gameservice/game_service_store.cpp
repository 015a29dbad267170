// GameServiceStore: format 1 of leaderboards.json over the preferences' crash-safe writer.
#include "platform/gameservice/game_service_store.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/debug.h"
#include "engine/player_prefs_file.h"

namespace {

// Keeps best scores and achievement progress in two maps and mirrors them to one JSON file. Open
// fills the maps from that file and must run first if anything is to be persisted; until then the
// path is empty and Save has nowhere to write. Each accepted change updates its map, then Save
// rewrites the whole document.
constexpr const char* kLog = "GameService:: ";

// Fills the maps while it checks, so a false result can leave some entries behind and the caller
// has to clear them.
bool ReadFormat1(const nlohmann::json& doc, std::map<std::string, int64_t>& best,
                 std::map<std::string, AchievementProgress>& progress) {
    if (!doc.is_object() || doc.value("format", 0) != GameServiceStore::kFormat) {
        return false;
    }
    const auto boards = doc.find("leaderboards");
    const auto achievements = doc.find("achievements");
    if (boards == doc.end() || !boards->is_object() || achievements == doc.end() ||
        !achievements->is_object()) {
        return false;
    }
    for (const auto& [id, value] : boards->items()) {
        // Only JSON integers pass: 12 is accepted, 12.0 makes the whole file unreadable.
        if (!value.is_number_integer()) {
            return false;
        }
        best[id] = value.get<int64_t>();
    }
    for (const auto& [id, value] : achievements->items()) {
        // A missing field comes back as null, fails the type test and rejects the file, so the
        // reads below find both keys.
        if (!value.is_object() || !value.value("percent", nlohmann::json()).is_number() ||
            !value.value("steps", nlohmann::json()).is_number_integer()) {
            return false;
        }
        progress[id] = {value["percent"].get<double>(), value["steps"].get<int64_t>()};
    }
    return true;
}

}  // namespace

void GameServiceStore::Open(const std::filesystem::path& dataDir) {
    best.clear();
    progress.clear();
    file = dataDir.empty() ? std::filesystem::path() : dataDir / kFileName;
    if (file.empty()) {
        return;
    }
    engine::PrefsFileOps& ops = engine::PrefsFileOps::System();
    std::string text;
    std::string error;
    const auto result = engine::PlayerPrefsFile::ReadAll(ops, file, text, error);
    if (result == engine::PlayerPrefsFile::ReadResult::Missing) {
        return;
    }
    if (result == engine::PlayerPrefsFile::ReadResult::Failed) {
        engine::Debug::LogError(std::string(kLog) + "Cannot read " + file.string() + ": " + error);
        return;
    }
    // With exceptions off, broken JSON yields a discarded value, which is not an object, so
    // ReadFormat1 refuses it like a wrong format.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (ReadFormat1(doc, best, progress)) {
        return;
    }
    // Drops whatever ReadFormat1 had stored before it met the bad entry.
    best.clear();
    progress.clear();
    const auto aside = engine::PlayerPrefsFile::KeepAside(ops, file, error);
    engine::Debug::LogError(std::string(kLog) + file.string() + " is unreadable; " +
                            (aside ? "kept aside as " + aside->filename().string()
                                   : "could not keep it aside: " + error) +
                            "; starting with no scores.");
}

bool GameServiceStore::ReportScore(const std::string& id, int64_t score) {
    auto it = best.find(id);
    // A score that is no better counts as success without a write: with a best of 12, reporting 10
    // returns true. The first score is stored whatever its value, even a negative one.
    if (it != best.end() && it->second >= score) {
        return true;
    }
    best[id] = score;
    return Save();
}

bool GameServiceStore::ReportProgress(const std::string& id, double percent) {
    // Tested before the map is touched, so a refused value leaves no empty entry behind.
    if (!std::isfinite(percent)) {
        return false;
    }
    AchievementProgress& p = progress[id];
    // Progress never goes back: 0 % reveals an achievement, 100 % unlocks it for good.
    p.percent = std::max(p.percent, std::clamp(percent, 0.0, 100.0));
    return Save();
}

bool GameServiceStore::Increment(const std::string& id, int64_t steps) {
    if (steps <= 0) {
        return false;
    }
    // Adds to the stored steps, creating the entry at zero if needed; percent is not changed by
    // steps.
    progress[id].steps += steps;
    return Save();
}

int64_t GameServiceStore::Best(const std::string& id) const {
    auto it = best.find(id);
    return it == best.end() ? 0 : it->second;
}

bool GameServiceStore::Save() const {
    // Memory-only use counts as saved, so callers don't see a failure.
    if (file.empty()) {
        return true;
    }
    nlohmann::ordered_json doc;
    doc["format"] = kFormat;
    // Set even when there are no scores, because ReadFormat1 rejects a file that lacks either
    // object.
    doc["leaderboards"] = nlohmann::ordered_json::object();
    for (const auto& [id, score] : best) {
        doc["leaderboards"][id] = score;
    }
    doc["achievements"] = nlohmann::ordered_json::object();
    for (const auto& [id, p] : progress) {
        doc["achievements"][id] = {{"percent", p.percent}, {"steps", p.steps}};
    }
    std::string error;
    if (!engine::PlayerPrefsFile::WriteAtomically(engine::PrefsFileOps::System(), file, doc.dump(),
                                                  error)) {
        engine::Debug::LogError(std::string(kLog) + "Cannot save " + file.string() + ": " + error);
        return false;
    }
    return true;
}
