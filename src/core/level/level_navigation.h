// Moving between a chapter's levels. Levels 1 ... HighestOpenLevel are open: every solved one
// and the one after the highest solved, within the chapter. Next and previous go over the open
// levels and wrap; next after the chapter's last level is the chapter's end instead. Pure: no
// engine.
#pragma once

#include <cstdint>

namespace level_navigation {

// Where a player stands in one chapter.
struct ChapterPlace {
    int32_t count = 0;     // levels in the chapter
    int32_t saved = 0;     // the highest solved
    int32_t selected = 0;  // the level on screen
};

// What next leads to after the chapter's last level: its end, not a level.
inline constexpr int32_t kChapterEnd = 0;

// The level after the highest solved, where a chapter resumes; it holds also while the chapter's
// count is not known yet.
int32_t FirstUnsolvedLevel(int32_t saved);
// The last open level; 0 for a chapter without levels.
int32_t HighestOpenLevel(int32_t count, int32_t saved);
// The open level after the selected one, wrapping to 1; kChapterEnd after the chapter's last.
int32_t NextLevel(const ChapterPlace& at);
// The open level before the selected one; from the first, or from past the open levels, the
// last open one.
int32_t PrevLevel(const ChapterPlace& at);
// `level` held to the chapter's levels, and to 1 at the least (also for an empty chapter).
int32_t ClampToChapter(int32_t level, int32_t count);

}  // namespace level_navigation
