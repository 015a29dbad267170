// GameServiceFile: format 1 of leaderboards.json, read as strictly as prefs.json: a file of
// another shape is refused as a whole, one entry this build cannot read is dropped (and named)
// on its own, and no number is ever wrapped into another.
//
// Format 1: {"format":1,"leaderboards":{"<id>":12},
//            "achievements":{"<id>":{"percent":100.0,"steps":3}}}
// A score is any 64-bit signed integer; percent is 0 ... 100; steps are 0 ... 2^63 - 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct AchievementProgress {
    double percent = 0;
    int64_t steps = 0;

    bool operator==(const AchievementProgress&) const = default;
};

struct GameServiceRecords {
    std::map<std::string, int64_t> best;
    std::map<std::string, AchievementProgress> progress;

    bool operator==(const GameServiceRecords&) const = default;
};

class GameServiceFile {
public:
    static constexpr int kFormat = 1;
    // The largest leaderboards.json read: a best score and an achievement's progress take
    // under 100 bytes each, so even a thousand of each stay far below it.
    static constexpr size_t kMaxBytes = 1u << 20;

    // The records in `text`, or nullopt with `error`. With `dropped`, an entry that cannot be
    // read is left out and named there ("leaderboards/<id>", "achievements/<id>") instead of
    // refusing the whole text. With `newer`, says whether the text was refused only because a
    // later release wrote it.
    static std::optional<GameServiceRecords> Parse(const std::string& text, std::string& error,
                                                   std::vector<std::string>* dropped = nullptr,
                                                   bool* newer = nullptr);
    static std::string Serialize(const GameServiceRecords& records);
};
