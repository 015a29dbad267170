// Diamond-grid geometry and neighbours (the documented examples).
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "core/level/grid_geometry.h"

namespace {

// Pins the grid's arithmetic to worked numbers: coordinates become tile positions, centres and
// corners, and neighbour steps depend on whether the row is odd. Rows lie 0.75 of the tile height
// apart and odd rows sit half a tile to the right, which is why nearly every test covers both
// parities and negative rows. This helper compares each axis with gtest's few-ULP float tolerance,
// so expected values must be exact results, not rounded ones.
void ExpectPoint(GridPoint actual, float x, float y) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
}

// Negative rows are the trap: in C++ -1 % 2 is -1, so a check for a remainder of 1 would call row
// -1 even. The lowest bit gives the right answer down to INT32_MIN, whose absolute value would
// overflow.
TEST(GridGeometryTest, OddRowsByLowestBit) {
    EXPECT_FALSE(IsOddRow(0));
    EXPECT_TRUE(IsOddRow(1));
    EXPECT_TRUE(IsOddRow(-1));
    EXPECT_TRUE(IsOddRow(-3));
    EXPECT_FALSE(IsOddRow(-2));
    EXPECT_TRUE(IsOddRow(INT32_MIN + 1));
    EXPECT_FALSE(IsOddRow(INT32_MIN));
}

TEST(GridGeometryTest, TilePositionsWithDefaultSize) {
    ExpectPoint(TilePosOf({0, 0}), 0, 0);
    ExpectPoint(TilePosOf({0, 1}), 0.5f, 0.5625f);
    ExpectPoint(TilePosOf({-1, -1}), -0.5f, -0.5625f);
    ExpectPoint(TilePosOf({2, -2}), 2, -1.125f);
    // Spelling out 1.0 by 0.75 must match the default size: row -2 gives -2 * 0.75 * 0.75 =
    // -1.125.
    ExpectPoint(TilePosOf({2, -2}, 1.0f, 0.75f), 2, -1.125f);
}

TEST(GridGeometryTest, TilePositionsScaleWithTileSize) {
    const CellSpacing size{2.0f, 1.0f};
    // Odd row, so x is (1 + 0.5) * 2 = 3, and y is 1 * 0.75 * 1 = 0.75.
    ExpectPoint(TilePosOf({1, 1}, size), 3.0f, 0.75f);
    ExpectPoint(TilePosOf({-2, -3}, size), -3.0f, -2.25f);
    // The centre offset stays 0.25 world units whatever the size.
    ExpectPoint(CellCenterOf({1, 1}, size), 3.0f, 1.0f);
}

TEST(GridGeometryTest, CellCentreAndCorners) {
    ExpectPoint(CellCenterOf({0, 0}), 0, 0.25f);
    // The order is top, left, bottom, right, and callers index by it. From the centre (0, 0.25)
    // the corners lie 0.5 across and 0.5625 up or down.
    const auto corners = CellCornersOf({0, 0});
    ExpectPoint(corners[0], 0, 0.8125f);    // top
    ExpectPoint(corners[1], -0.5f, 0.25f);  // left
    ExpectPoint(corners[2], 0, -0.3125f);   // bottom
    ExpectPoint(corners[3], 0.5f, 0.25f);   // right
    // Neighbouring diamonds share edges: the right corner of (0, 0) is the bottom corner of its
    // up-right neighbour (0, 1).
    ExpectPoint(CellCornersOf({0, 1})[2], 0.5f, 0.25f);
}

TEST(GridGeometryTest, ContainmentIsTheDotProductTest) {
    const auto corners = CellCornersOf({0, 0});
    EXPECT_TRUE(CornersContainPoint(corners, {0, 0.25f}));
    EXPECT_TRUE(CornersContainPoint(corners, {0.3f, 0.25f}));
    // The boundary isn't fully inside: a point exactly on this corner is rejected.
    EXPECT_FALSE(CornersContainPoint(corners, {0, 0.8125f}));  // its own top corner
    EXPECT_FALSE(CornersContainPoint(corners, {2, 2}));
}

TEST(GridGeometryTest, NeighboursOnEvenAndOddRows) {
    // On an even row the left neighbours are in column x - 1 and the right ones in x; on an odd
    // row they are in x and x + 1, since that row is already shifted right.
    EXPECT_EQ(DownLeft({3, 2}), (GridCoord{2, 1}));
    EXPECT_EQ(DownRight({3, 2}), (GridCoord{3, 1}));
    EXPECT_EQ(UpLeft({3, 2}), (GridCoord{2, 3}));
    EXPECT_EQ(UpRight({3, 2}), (GridCoord{3, 3}));

    EXPECT_EQ(DownLeft({3, 1}), (GridCoord{3, 0}));
    EXPECT_EQ(DownRight({3, 1}), (GridCoord{4, 0}));
    EXPECT_EQ(UpLeft({3, 1}), (GridCoord{3, 2}));
    EXPECT_EQ(UpRight({3, 1}), (GridCoord{4, 2}));

    // Row -1 must follow the odd rule: (0, -1) sits at x 0.5, between (0, 0) and (1, 0) above it.
    EXPECT_EQ(DownLeft({0, -1}), (GridCoord{0, -2}));
    EXPECT_EQ(DownRight({0, -1}), (GridCoord{1, -2}));
    EXPECT_EQ(UpLeft({0, -1}), (GridCoord{0, 0}));
    EXPECT_EQ(UpRight({0, -1}), (GridCoord{1, 0}));
}

TEST(GridGeometryTest, DiagonalNeighboursOrderAndSymmetry) {
    const auto n = DiagonalNeighbours({3, 2});
    EXPECT_EQ(n[0], UpLeft({3, 2}));
    EXPECT_EQ(n[1], UpRight({3, 2}));
    EXPECT_EQ(n[2], DownLeft({3, 2}));
    EXPECT_EQ(n[3], DownRight({3, 2}));
    // Being a neighbour is symmetric, and neighbours' centres lie half a cell across and one
    // row apart, on every row parity including negative rows.
    for (int32_t y = -3; y <= 3; ++y) {
        for (int32_t x = -2; x <= 2; ++x) {
            const GridCoord c{x, y};
            // Each round trip uses both parity rules, as the step out and the step back start on
            // rows of different parity: (0, 0) goes up-left to (-1, 1), then down-right to (0, 0).
            EXPECT_EQ(DownRight(UpLeft(c)), c);
            EXPECT_EQ(DownLeft(UpRight(c)), c);
            EXPECT_EQ(UpRight(DownLeft(c)), c);
            EXPECT_EQ(UpLeft(DownRight(c)), c);
            for (GridCoord m : DiagonalNeighbours(c)) {
                const GridPoint a = TilePosOf(c);
                const GridPoint b = TilePosOf(m);
                EXPECT_FLOAT_EQ(std::abs(a.x - b.x), 0.5f) << x << "," << y;
                EXPECT_FLOAT_EQ(std::abs(a.y - b.y), 0.5625f) << x << "," << y;
            }
        }
    }
}

TEST(GridGeometryTest, CoordsHashAndCompare) {
    // (0, 0) is listed twice, so five entries leave four.
    std::unordered_set<GridCoord> set{{0, 0}, {1, 0}, {0, 1}, {-1, -1}, {0, 0}};
    EXPECT_EQ(set.size(), 4u);
    EXPECT_TRUE(set.count({-1, -1}));
    // Swapped coordinates need different keys; simply adding or xoring x and y would make these
    // pairs collide.
    EXPECT_NE(PackCoord({1, 0}), PackCoord({0, 1}));
    EXPECT_NE(PackCoord({-1, 0}), PackCoord({0, -1}));
}

}  // namespace
