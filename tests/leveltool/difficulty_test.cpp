// The difficulty measures on a level worked by hand, the block medians and the first fall.
#include <gtest/gtest.h>

#include "core/level/gen/difficulty.h"
#include "../../tools/leveltool/difficulty_plot.h"
#include "core/level/gen/puzzle.h"

namespace {

TEST(DifficultyTest, OneTileBetweenAStartAndAnEnd) {
    // The tile fits on (0, 1) and (-1, 1). Six cells touch the start or the end, and any other
    // usable cell takes the tile too (a placement that links nothing).
    LevelData level;
    level.sl = {{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}};
    Puzzle p;
    std::vector<std::string> faults;
    ASSERT_TRUE(Puzzle::Build(level, p, faults));
    const LevelDifficulty d = Difficulty::Measure(3, p);
    EXPECT_EQ(d.level, 3);
    EXPECT_EQ(d.solutions, 2);
    EXPECT_TRUE(d.exact);
    EXPECT_EQ(d.placements, static_cast<int64_t>(p.Cells(CellReach::SomeShape).size()) - 2);
    EXPECT_EQ(d.firstMoves, 6);
    EXPECT_DOUBLE_EQ(d.deadShare, 4.0 / 6.0);
    EXPECT_GT(d.effort, 0);
}

LevelDifficulty Row(int32_t level, int64_t effort, int64_t placements) {
    LevelDifficulty d;
    d.level = level;
    d.effort = effort;
    d.placements = placements;
    return d;
}

TEST(DifficultyTest, BlocksTakeMediansAndTheFirstFallIsNamed) {
    const std::vector<LevelDifficulty> rows = {Row(1, 10, 100), Row(2, 30, 300), Row(3, 20, 200),
                                               Row(4, 40, 100), Row(5, 5, 900)};
    const std::vector<BlockDifficulty> blocks = Difficulty::Blocks(rows, 2);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].first, 1);
    EXPECT_EQ(blocks[0].last, 2);
    EXPECT_DOUBLE_EQ(blocks[0].effort, 20);
    EXPECT_DOUBLE_EQ(blocks[1].placements, 150);
    EXPECT_EQ(blocks[2].first, 5);
    EXPECT_EQ(blocks[2].last, 5);
    struct Case {
        std::vector<LevelDifficulty> rows;
        const char* fall;  // empty: none
    };
    const Case cases[] = {
        {{Row(1, 10, 100), Row(2, 10, 100), Row(3, 12, 140)}, ""},
        {{Row(1, 10, 100), Row(2, 9, 200)}, "levels 2-2: median search effort"},
        {{Row(1, 10, 100), Row(2, 20, 90)}, "levels 2-2: median legal placements"},
        {{Row(1, 10, 100), Row(2, 20, 200), Row(3, 15, 300)}, "falls below levels 2-2"},
    };
    for (const Case& c : cases) {
        const auto fall = Difficulty::FirstFall(Difficulty::Blocks(c.rows, 1));
        if (std::string(c.fall).empty()) {
            EXPECT_FALSE(fall) << *fall;
        } else {
            ASSERT_TRUE(fall) << c.fall;
            EXPECT_NE(fall->find(c.fall), std::string::npos) << *fall;
        }
    }
}

TEST(DifficultyTest, PlotDrawsEachChapterInEveryPanel) {
    const std::vector<std::vector<LevelDifficulty>> chapters = {
        {Row(1, 10, 100), Row(2, 300, 200), Row(3, 5000, 300)}, {Row(1, 1, 50), Row(2, 2, 60)}};
    const std::string svg = DifficultyPlot::Svg(chapters);
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // Three panels, each with a line through the levels and a step through the medians of
    // both chapters.
    size_t lines = 0;
    for (size_t at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 12u);
    EXPECT_NE(svg.find("chapter 2"), std::string::npos);
    EXPECT_EQ(svg, DifficultyPlot::Svg(chapters));
}

}  // namespace
