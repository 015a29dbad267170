// The game's chapters and a third one, added the way a new chapter is: one more row.
#pragma once

#include <array>

#include "core/level/chapter_table.h"

inline constexpr GameType kThirdChapterType = static_cast<GameType>(2);

inline constexpr std::array<ChapterInfo, 3> kThreeChapters{{
    kChapters[0],
    kChapters[1],
    {3, kThirdChapterType, "Levels/chapter_3", "Levels/Chapter_3", "SAVED_LEVEL_CH3",
     "LEVEL_RECORDS_CH3", "Chapter_3", "StartButton_Chapter3", "LevelSelectButton_Chapter3",
     ColorType::Orange},
}};
