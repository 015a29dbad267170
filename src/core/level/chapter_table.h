// The chapters, one row each: everything the level manager, the main menu and the level tool
// need to know about a chapter. A new chapter is a new row (and a GameType name) plus its
// content: the list file, the level folder and the recipes. The consumers take a table, so a
// test can hand them one of its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/level/color_type.h"
#include "core/level/game_type.h"

struct ChapterInfo {
    int32_t number = 0;
    GameType type = GameType::Bridge;
    const char* listFile = "";            // resource path of the level list, without extension
    const char* folder = "";              // resource folder of the level files
    const char* saveKey = "";             // prefs key of the highest cleared level
    const char* recordsKey = "";          // prefs key of the levels' solve records
    const char* leaderboard = "";         // where the cleared level is submitted
    const char* startButton = "";         // the main menu's button object
    const char* selectButton = "";        // the main menu's button to the chapter's levels
    ColorType accent = ColorType::Green;  // the start button's badge
};

using ChapterTable = std::span<const ChapterInfo>;

inline constexpr std::array<ChapterInfo, 2> kChapters{{
    {1, GameType::Bridge, "Levels/chapter_1", "Levels/Chapter_1", "SAVED_LEVEL_CH1",
     "LEVEL_RECORDS_CH1", "Chapter_1", "StartButton_Bridge", "LevelSelectButton_Bridge",
     ColorType::Green},
    {2, GameType::Tangram, "Levels/chapter_2", "Levels/Chapter_2", "SAVED_LEVEL_CH2",
     "LEVEL_RECORDS_CH2", "Chapter_2", "StartButton_Tangram", "LevelSelectButton_Tangram",
     ColorType::Blue},
}};

// The row numbered `number`, or none.
constexpr const ChapterInfo* FindChapter(ChapterTable table, int32_t number) {
    for (const ChapterInfo& c : table) {
        if (c.number == number) {
            return &c;
        }
    }
    return nullptr;
}

// The row of game type `type`, or none.
constexpr const ChapterInfo* FindChapter(ChapterTable table, GameType type) {
    for (const ChapterInfo& c : table) {
        if (c.type == type) {
            return &c;
        }
    }
    return nullptr;
}
