// Lattice steps: rigid moves of a group that keep every tile on a cell, odd rows included.
#include <gtest/gtest.h>

#include "core/level/lattice.h"

namespace {

TEST(LatticeTest, RoundTripsEveryCellNearTheOrigin) {
    for (int32_t y = -5; y <= 5; ++y) {
        for (int32_t x = -5; x <= 5; ++x) {
            EXPECT_EQ(FromLattice(ToLattice({x, y})), (GridCoord{x, y}));
        }
    }
}

TEST(LatticeTest, OddRowStepShiftsEvenAndOddRowsDifferently) {
    // One row up and half a cell right: an even-row tile keeps its column, an odd-row one
    // moves one column right, and both move by the same world offset.
    const LatticeStep s{1, 1};
    EXPECT_EQ(Translate({0, 0}, s), (GridCoord{0, 1}));
    EXPECT_EQ(Translate({0, 1}, s), (GridCoord{1, 2}));
    EXPECT_EQ(Translate({0, -1}, s), (GridCoord{1, 0}));
    for (GridCoord c : {GridCoord{0, 0}, GridCoord{3, 1}, GridCoord{-2, -3}}) {
        const GridPoint a = TilePosOf(c);
        const GridPoint b = TilePosOf(Translate(c, s));
        EXPECT_FLOAT_EQ(b.x - a.x, WorldOffsetOf(s).x);
        EXPECT_FLOAT_EQ(b.y - a.y, WorldOffsetOf(s).y);
    }
}

TEST(LatticeTest, StepBetweenMovesOneCellOntoTheOther) {
    const GridCoord a{2, 3};
    const GridCoord b{-1, -2};
    const LatticeStep s = StepBetween(a, b);
    EXPECT_TRUE(IsLatticeStep(s));
    EXPECT_EQ(Translate(a, s), b);
    EXPECT_FALSE(IsLatticeStep({1, 0}));
    EXPECT_TRUE(IsLatticeStep({2, 0}));
}

}  // namespace
