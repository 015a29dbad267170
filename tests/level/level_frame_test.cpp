// Framing a level: camera size and centre from the slots, the board band and group boxes.
#include <gtest/gtest.h>

#include "core/level/level_frame.h"

namespace {

TEST(LevelFrameTest, SmallLevelGetsTheMinimumSizeCentredBelowTheMiddle) {
    const LevelFrame f = LevelFrame::Of({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 1, 2}});
    EXPECT_FLOAT_EQ(f.CameraSize(), 6.5f);
    EXPECT_FLOAT_EQ(f.CameraCenter().x, 0.5f);
    EXPECT_FLOAT_EQ(f.CameraCenter().y, 0.5625f - 0.5f);
    EXPECT_FLOAT_EQ(f.HalfWidth(), 6.5f * 9.0f / 16.0f);
}

// The river is the only slot away from x = 0, so without it the centre would be 0 instead of 4.
TEST(LevelFrameTest, WideLevelSizeFollowsItsWidthAndRiversCount) {
    const LevelFrame f = LevelFrame::Of({{10, 0, 0, 0}, {40, 0, 8, 0}});
    EXPECT_FLOAT_EQ(f.CameraSize(), 11.0f);
    EXPECT_FLOAT_EQ(f.CameraCenter().x, 4.0f);
}

TEST(LevelFrameTest, BandHoldsTheMiddleButNotTheSpawnRows) {
    const LevelFrame f = LevelFrame::Of({{10, 0, 0, 0}, {12, 0, 2, 0}});
    EXPECT_TRUE(f.InBoardBand({1, 0}));
    // 0.68 of a 13-unit view above -0.5 is about 1.84: row 3 (centre 1.94) is out, row 2 in.
    EXPECT_TRUE(f.InBoardBand({1, 2}));
    // The view's lower edge is at -0.5 - 6.5 = -7, and 0.68 x 13 = 8.84 above that gives the 1.84.
    EXPECT_FALSE(f.InBoardBand({1, 3}));
    EXPECT_FALSE(f.InBoardBand({1, -6}));
    EXPECT_FALSE(f.InBoardBand({6, 0}));
    for (GridCoord c : f.BoardCells()) {
        EXPECT_TRUE(f.InBoardBand(c));
    }
    // Keeps the loop above from passing on an empty list.
    EXPECT_FALSE(f.BoardCells().empty());
}

// The line of four fails in the small level and fits in the wide one, so the limit is not a fixed
// tile count.
TEST(LevelFrameTest, GroupBoxLimitFollowsTheView) {
    const LevelFrame small = LevelFrame::Of({{10, 0, 0, 0}});
    const std::vector<GridCoord> pair{{0, 0}, {0, 1}};
    const std::vector<GridCoord> longLine{{0, 0}, {0, 1}, {1, 2}, {1, 3}};
    EXPECT_TRUE(small.GroupFits(pair));
    EXPECT_FALSE(small.GroupFits(longLine));
    const LevelFrame wide = LevelFrame::Of({{10, 0, 0, 0}, {12, 0, 7, 0}});
    EXPECT_TRUE(wide.GroupFits(longLine));
}

}  // namespace
