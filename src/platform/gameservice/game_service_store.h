// GameServiceStore: what the game-service stand-in keeps for the player, in leaderboards.json
// in the data folder (GameServiceFile): the best score of each leaderboard and the progress of
// each achievement. Saved crash-safely after every change, as the preferences are. As with
// them, a file of another shape is kept aside and the store starts empty; one entry that does
// not read is dropped, the original kept aside and the rest written back; and a file that
// cannot be read (or is above GameServiceFile::kMaxBytes, or was written by a later release)
// is left as it is and never written in this run. Each of these is logged once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs_file_ops.h"
#include "platform/gameservice/game_service_file.h"

class GameServiceStore {
public:
    static constexpr const char* kFileName = "leaderboards.json";

    // Reads <dataDir>/leaderboards.json; an empty folder path keeps everything in memory.
    // File work goes through `files` (none: the system's calls).
    void Open(const std::filesystem::path& dataDir,
              std::shared_ptr<engine::PrefsFileOps> files = nullptr);

    // Keeps `score` when it beats the best so far; false when the file could not be written.
    bool ReportScore(const std::string& id, int64_t score);
    bool ReportProgress(const std::string& id, double percent);
    // Steps add up to at most 2^63 - 1.
    bool Increment(const std::string& id, int64_t steps);

    // The best score, 0 when none was reported.
    int64_t Best(const std::string& id) const;
    bool HasScore(const std::string& id) const { return records.best.contains(id); }
    const std::map<std::string, int64_t>& Scores() const { return records.best; }
    const std::map<std::string, AchievementProgress>& Achievements() const {
        return records.progress;
    }
    // The file could not be read at Open, so this run keeps its records in memory only.
    bool IsReadOnly() const { return readFailed; }

private:
    void Load();
    bool Save();

    std::filesystem::path file;
    std::shared_ptr<engine::PrefsFileOps> files;
    GameServiceRecords records;
    bool readFailed = false;
    bool refusalLogged = false;
};
