// Level navigation over the open levels 1 ... min(count, saved + 1): next wraps to 1 past the
// open ones and ends the chapter after its last level; previous steps back and wraps from the
// first to the last open one. Damaged counts and selections stay in range.
#include <gtest/gtest.h>

#include <climits>

#include "core/level/level_navigation.h"

namespace {

using level_navigation::ChapterPlace;
using level_navigation::kChapterEnd;

struct NavRow {
    const char* name;
    ChapterPlace at;  // count, saved, selected
    int32_t next;
    int32_t prev;
};

constexpr NavRow kNavRows[] = {
    {"WithinTheOpenLevels", {9, 4, 2}, 3, 1},
    {"OnTheHighestOpen", {9, 4, 5}, 1, 4},
    {"OnTheFirstOfANewChapter", {9, 0, 1}, 1, 1},
    {"OnTheFirstWithSomeSolved", {9, 4, 1}, 2, 5},
    {"AfterASolveTheSuccessorOpens", {9, 5, 5}, 6, 4},
    {"TheLastLevelUnsolved", {3, 2, 3}, kChapterEnd, 2},
    {"TheLastLevelOfAFinishedChapter", {9, 9, 9}, kChapterEnd, 8},
    {"TheFirstOfAFinishedChapter", {9, 9, 1}, 2, 9},
    {"AOneLevelChapter", {1, 0, 1}, kChapterEnd, 1},
    {"AnEmptyChapter", {0, 0, 1}, kChapterEnd, 0},
    {"NoSelectionYet", {9, 4, 0}, 1, 5},
    {"ASelectionPastTheOpenLevels", {9, 2, 6}, 1, 3},
    {"ASelectionPastTheCount", {9, 4, 12}, kChapterEnd, 5},
    {"ASavedLevelPastTheCount", {9, 40, 1}, 2, 9},
    {"ANegativeSavedLevel", {9, -5, 1}, 1, 1},
    {"TheLargestSelection", {INT32_MAX, 3, INT32_MAX}, kChapterEnd, 4},
    {"TheLargestSavedLevel", {INT32_MAX, INT32_MAX, 1}, 2, INT32_MAX},
};

TEST(LevelNavigationTest, NextAndPreviousGoOverTheOpenLevels) {
    for (const NavRow& row : kNavRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(level_navigation::NextLevel(row.at), row.next);
        EXPECT_EQ(level_navigation::PrevLevel(row.at), row.prev);
    }
}

struct OpenRow {
    int32_t count;
    int32_t saved;
    int32_t firstUnsolved;
    int32_t highestOpen;
};

constexpr OpenRow kOpenRows[] = {
    {9, 0, 1, 1},  {9, 4, 5, 5},  {9, 9, 10, 9},  // a finished chapter resumes at its last level
    {0, 4, 5, 0},  // the count is not known yet: only the solved levels bound it
    {9, -3, 1, 1}, {-2, 3, 4, 0}, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
};

TEST(LevelNavigationTest, TheLevelAfterTheHighestSolvedIsTheLastOpen) {
    for (const OpenRow& row : kOpenRows) {
        SCOPED_TRACE(std::to_string(row.count) + " levels, " + std::to_string(row.saved) +
                     " solved");
        EXPECT_EQ(level_navigation::FirstUnsolvedLevel(row.saved), row.firstUnsolved);
        EXPECT_EQ(level_navigation::HighestOpenLevel(row.count, row.saved), row.highestOpen);
    }
}

TEST(LevelNavigationTest, ASelectionIsHeldToTheChapter) {
    struct Row {
        int32_t level, count, held;
    };
    for (const Row& row : {Row{5, 9, 5}, Row{10, 9, 9}, Row{0, 9, 1}, Row{-7, 9, 1}, Row{4, 0, 1},
                           Row{INT32_MIN, INT32_MAX, 1}}) {
        EXPECT_EQ(level_navigation::ClampToChapter(row.level, row.count), row.held)
            << row.level << " of " << row.count;
    }
}

}  // namespace
