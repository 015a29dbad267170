// GameServiceStore: what the game-service stand-in keeps for the player, in leaderboards.json
// in the data folder: the best score of each leaderboard and the progress of each achievement.
// Saved crash-safely after every change, as the preferences are; a file this build cannot
// read is kept aside, logged once, and the store starts empty.
//
// Format 1: {"format":1,"leaderboards":{"<id>":12},
//            "achievements":{"<id>":{"percent":100.0,"steps":3}}}
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct AchievementProgress {
    double percent = 0;
    int64_t steps = 0;
};

class GameServiceStore {
public:
    static constexpr int kFormat = 1;
    static constexpr const char* kFileName = "leaderboards.json";

    // Reads <dataDir>/leaderboards.json; an empty folder path keeps everything in memory.
    void Open(const std::filesystem::path& dataDir);

    // Keeps `score` when it beats the best so far; false when the file could not be written.
    bool ReportScore(const std::string& id, int64_t score);
    bool ReportProgress(const std::string& id, double percent);
    bool Increment(const std::string& id, int64_t steps);

    // The best score, 0 when none was reported.
    int64_t Best(const std::string& id) const;
    bool HasScore(const std::string& id) const { return best.contains(id); }
    const std::map<std::string, int64_t>& Scores() const { return best; }
    const std::map<std::string, AchievementProgress>& Achievements() const { return progress; }

private:
    bool Save() const;

    std::filesystem::path file;
    std::map<std::string, int64_t> best;
    std::map<std::string, AchievementProgress> progress;
};
