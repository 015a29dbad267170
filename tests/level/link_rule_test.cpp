// The neighbour-count rule: tiles built from slots, need counts, the solved
// check and GetCenterTileCoord.
#include <gtest/gtest.h>

#include "core/level/link_rule.h"

namespace {

// Kinds as the slots store them. They behave in three ways below: a river makes no tile, a spike
// makes one that neither counts nor needs neighbours, and the rest count.
constexpr int32_t kBegin = 10;
constexpr int32_t kEnd = 12;
constexpr int32_t kYellow = 20;
constexpr int32_t kRed = 22;
constexpr int32_t kBlue = 23;
constexpr int32_t kRiver = 40;
constexpr int32_t kSpike = 41;

// Slot {t, g, x, y}.
std::vector<SlotData> Slots(std::initializer_list<SlotData> s) {
    // Gives a brace list a definite type, which the calls need because NeedLinkCounts is used with
    // both slots and tiles.
    return s;
}

// Two slots merge when cell and group agree. The tile's slot field is the index of the first of
// them, so there can be fewer tiles than slots.
TEST(BuildRuleTilesTest, SameCoordAndGroupMakeOneDuet) {
    const auto tiles = BuildRuleTiles(Slots({{kBegin, 0, 2, 3}, {kEnd, 0, 2, 3}}));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].type, SlotType::SLOT_DUET);
    EXPECT_EQ(tiles[0].coord, (GridCoord{2, 3}));
    EXPECT_EQ(tiles[0].group, 0);
    EXPECT_EQ(tiles[0].slot, 0);
}

TEST(BuildRuleTilesTest, DuetWhateverTheKinds) {
    const auto tiles = BuildRuleTiles(Slots({{kYellow, 1, 0, 0}, {kSpike, 1, 0, 0}}));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].type, SlotType::SLOT_DUET);
}

// Two tiles may therefore share a cell; look-ups by coordinate then find just the first, as
// OnlyTheFirstTileOnACoordinateCounts shows.
TEST(BuildRuleTilesTest, SameCoordOtherGroupMakesTwoTiles) {
    const auto tiles = BuildRuleTiles(Slots({{kBegin, 0, 2, 3}, {kYellow, 1, 2, 3}}));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].type, SlotType::BEGIN);
    EXPECT_EQ(tiles[1].type, SlotType::SLOT_YELLOW);
    EXPECT_EQ(tiles[1].slot, 1);
}

TEST(BuildRuleTilesTest, NegativeGroupMergesIntoAnyGroup) {
    // GetTilebyCoord with a negative group accepts any group.
    const auto tiles = BuildRuleTiles(Slots({{kYellow, 2, 1, 1}, {kRed, -1, 1, 1}}));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].type, SlotType::SLOT_DUET);
    // The merged tile keeps the group of the slot that made it, not the -1 of the one that joined.
    EXPECT_EQ(tiles[0].group, 2);
}

// Rivers are skipped before any merging, so two on one cell do not become a duet either. Tile 0
// comes from slot 1 here: tile and slot indexes must not be mixed up.
TEST(BuildRuleTilesTest, RiverMakesNoTile) {
    const auto tiles =
        BuildRuleTiles(Slots({{kRiver, 0, 4, 1}, {kBegin, 0, 0, 0}, {kRiver, 0, 4, 1}}));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].type, SlotType::BEGIN);
    EXPECT_EQ(tiles[0].slot, 1);
}

// From the even row 0 the up-right cell of (0, 0) is (0, 1), and from the odd row 1 that of (0, 1)
// is (1, 2), so the middle tile has two neighbours.
TEST(NeedLinkCountsTest, ExampleOfPart15) {
    const auto slots = Slots({{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kEnd, 0, 1, 2}});
    EXPECT_EQ(NeedLinkCounts(slots), (std::vector<int32_t>{1, 2, 1}));
}

// Cells side by side in a row touch only at a corner; just the four diagonal cells count.
TEST(NeedLinkCountsTest, SameRowIsNotANeighbour) {
    EXPECT_EQ(NeedLinkCounts(Slots({{kRed, 1, 1, 0}, {kRed, 1, 2, 0}})),
              (std::vector<int32_t>{0, 0}));
}

TEST(NeedLinkCountsTest, BackgroundAddsNothingAndNeedsNothing) {
    // Spike at (0, 1) is the up-right neighbour of the yellow tile at (0, 0) ... and the river
    // at (-1, 1) is its up-left one: neither counts, and the spike's own need is 0.
    const auto slots =
        Slots({{kYellow, 1, 0, 0}, {kSpike, 0, 0, 1}, {kRiver, 0, -1, 1}, {kBlue, 1, 0, -1}});
    // Four slots give three counts, because the river made no tile. Yellow and blue are left with
    // each other.
    EXPECT_EQ(NeedLinkCounts(slots), (std::vector<int32_t>{1, 0, 1}));
}

// Kinds without a name are treated as ordinary tiles, so a level that uses one gets needs as if it
// were a coloured tile.
TEST(NeedLinkCountsTest, UndefinedKindsCountAsNeighbours) {
    EXPECT_EQ(NeedLinkCounts(Slots({{kBegin, 0, 0, 0}, {43, 1, 0, 1}, {49, 1, 0, 2}})),
              (std::vector<int32_t>{1, 2, 1}));
}

TEST(NeedLinkCountsTest, OnlyTheFirstTileOnACoordinateCounts) {
    // A spike and a yellow tile share (0, 1) in different groups: the spike comes first and
    // hides the yellow tile from BEGIN at (0, 0).
    EXPECT_EQ(NeedLinkCounts(Slots({{kBegin, 0, 0, 0}, {kSpike, 0, 0, 1}, {kYellow, 1, 0, 1}})),
              (std::vector<int32_t>{0, 0, 1}));
    // Swapping the two slots alone changes BEGIN's need from 0 to 1. The yellow tile needs 1
    // either way, since it looks outward from its own cell.
    EXPECT_EQ(NeedLinkCounts(Slots({{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kSpike, 0, 0, 1}})),
              (std::vector<int32_t>{1, 1, 0}));
}

// BEGIN and END merge on (0, 0), so the list has two entries and the yellow tile needs 1, not 2.
TEST(NeedLinkCountsTest, DuetTileCountsOnce) {
    EXPECT_EQ(NeedLinkCounts(Slots({{kBegin, 0, 0, 0}, {kEnd, 0, 0, 0}, {kYellow, 1, 0, 1}})),
              (std::vector<int32_t>{1, 1}));
}

// Small level: BEGIN (0, 0), yellow (0, 1) group 1, END (0, 2).
class SolvedTest : public ::testing::Test {
protected:
    // The three members are initialised in the order they are declared, and each is built from the
    // one before, so this order must stay. gtest makes a new fixture for each test.
    std::vector<SlotData> slots = Slots({{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kEnd, 0, 0, 2}});
    std::vector<RuleTile> tiles = BuildRuleTiles(slots);
    std::vector<int32_t> need = NeedLinkCounts(tiles);
};

TEST_F(SolvedTest, CountsOfTheLevel) {
    EXPECT_EQ(need, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(SolvedTest, FileArrangementSolves) {
    EXPECT_TRUE(IsSolved(tiles, SlotCoords(tiles), need));
}

// From the odd row 1, (-1, 1) has (0, 0) and (0, 2) on its right side, as (0, 1) has them on its
// left. Only the counts decide, not the positions in the file.
TEST_F(SolvedTest, AnotherArrangementAlsoSolves) {
    const std::vector<GridCoord> current = {{0, 0}, {-1, 1}, {0, 2}};
    EXPECT_TRUE(IsSolved(tiles, current, need));
}

// (1, 1) touches (1, 0) and (1, 2) but neither BEGIN nor END, so being in the right row is not
// enough.
TEST_F(SolvedTest, TooFewNeighboursDoesNotSolve) {
    EXPECT_FALSE(IsSolved(tiles, std::vector<GridCoord>{{0, 0}, {1, 1}, {0, 2}}, need));
    EXPECT_FALSE(IsSolved(tiles, std::vector<GridCoord>{{0, 0}, {5, 5}, {0, 2}}, need));
}

// The coordinates are the same in both calls; one false flag is enough to refuse an arrangement
// whose counts all match.
TEST_F(SolvedTest, ATileOffItsCellDoesNotSolve) {
    CoordIndex scratch;
    const std::vector<GridCoord> current = SlotCoords(tiles);
    EXPECT_TRUE(IsSolved(tiles, current, std::vector<bool>{true, true, true}, need, scratch));
    EXPECT_FALSE(IsSolved(tiles, current, std::vector<bool>{true, false, true}, need, scratch));
}

// Lists that do not match the tiles in length give false, whether the coordinates or the needs are
// short.
TEST_F(SolvedTest, SizeMismatchIsNotSolved) {
    EXPECT_FALSE(IsSolved(tiles, std::vector<GridCoord>{{0, 0}}, need));
    EXPECT_FALSE(IsSolved(tiles, SlotCoords(tiles), std::vector<int32_t>{1, 2}));
}

// A count has to equal the need, not just reach it. The file arrangement is checked first, so the
// later failure comes from moving group 2 alone.
TEST(IsSolvedTest, OverCountBlocksTheClear) {
    // Group 2 (red (3, 0), blue (3, 1)) needs 1 each; BEGIN and END 1, yellow 2.
    const auto slots = Slots({{kBegin, 0, 0, 0},
                              {kYellow, 1, 0, 1},
                              {kEnd, 0, 0, 2},
                              {kRed, 2, 3, 0},
                              {kBlue, 2, 3, 1}});
    const auto tiles = BuildRuleTiles(slots);
    const auto need = NeedLinkCounts(tiles);
    ASSERT_EQ(need, (std::vector<int32_t>{1, 2, 1, 1, 1}));
    EXPECT_TRUE(IsSolved(tiles, SlotCoords(tiles), need));
    // Group 2 moved by (-3, -2) so blue lands at (0, -1), diagonal to BEGIN: every tile is on a
    // cell, but BEGIN and blue now have 2 neighbours each.
    const std::vector<GridCoord> current = {{0, 0}, {0, 1}, {0, 2}, {0, -2}, {0, -1}};
    EXPECT_FALSE(IsSolved(tiles, current, need));
}

// The spike is left out of the needs and of the live count alike; if only one of them skipped it,
// the yellow tile could not match.
TEST(IsSolvedTest, SpikeNextToATileAddsNothing) {
    const auto slots =
        Slots({{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kEnd, 0, 0, 2}, {kSpike, 0, 1, 0}});
    const auto tiles = BuildRuleTiles(slots);
    const auto need = NeedLinkCounts(tiles);
    EXPECT_EQ(need, (std::vector<int32_t>{1, 2, 1, 0}));
    // The yellow tile's down-right neighbour (1, 0) is the spike: still solved.
    EXPECT_TRUE(IsSolved(tiles, SlotCoords(tiles), need));
}

// A need of 0 means no demand, the one exception to the exact match: the tiles were side by side
// in the file and may touch others now.
TEST(IsSolvedTest, ZeroNeedOnlyHasToBeOnACell) {
    const auto tiles = BuildRuleTiles(Slots({{kRed, 1, 1, 0}, {kRed, 1, 2, 0}}));
    const auto need = NeedLinkCounts(tiles);
    // Stacked diagonally now, 1 neighbour each, but a need of 0 is not checked.
    EXPECT_TRUE(IsSolved(tiles, std::vector<GridCoord>{{0, 0}, {0, 1}}, need));
}

// One index serves calls with different arrangements, so each call must fill it afresh;
// alternating a solved and a broken one shows that no result leaks into the next.
TEST(IsSolvedTest, ScratchIndexIsReusable) {
    const auto tiles =
        BuildRuleTiles(Slots({{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kEnd, 0, 0, 2}}));
    const auto need = NeedLinkCounts(tiles);
    CoordIndex scratch;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(IsSolved(tiles, SlotCoords(tiles), need, scratch));
        EXPECT_FALSE(
            IsSolved(tiles, std::vector<GridCoord>{{0, 0}, {9, 9}, {0, 2}}, need, scratch));
    }
}

// A repeated coordinate keeps its first index but still takes up a place, so (-1, 0) is 3. An
// absent coordinate gives -1, as does an index built from nothing.
TEST(CoordIndexTest, FirstTileWins) {
    const std::vector<GridCoord> coords = {{1, 1}, {0, 0}, {1, 1}, {-1, 0}};
    const CoordIndex index(coords);
    EXPECT_EQ(index.FirstAt({1, 1}), 0);
    EXPECT_EQ(index.FirstAt({0, 0}), 1);
    EXPECT_EQ(index.FirstAt({-1, 0}), 3);
    EXPECT_EQ(index.FirstAt({0, -1}), -1);
    EXPECT_EQ(CoordIndex().FirstAt({0, 0}), -1);
}

// The last argument limits the count to the tile's own group: (0, 1) touches BEGIN of group 0 and
// the yellow tile at (1, 2), so 2 becomes 1.
TEST(NearTileCountTest, SameGroupOnly) {
    const auto tiles =
        BuildRuleTiles(Slots({{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kYellow, 1, 1, 2}}));
    const auto coords = SlotCoords(tiles);
    const CoordIndex index(coords);
    EXPECT_EQ(NearTileCount(tiles, index, 1, tiles[1].coord, false), 2);
    EXPECT_EQ(NearTileCount(tiles, index, 1, tiles[1].coord, true), 1);
}

// The middle is the minimum plus half the span in whole numbers: x 0 + 3 / 2 = 1, y 0 + 1 / 2 = 0.
// (0, 0) and (1, 1) are both one step from (1, 0), and the earlier slot wins.
TEST(GetCenterTileCoordTest, ExampleOfPart15) {
    EXPECT_EQ(GetCenterTileCoord(Slots({{0, 0, 0, 0}, {0, 0, 3, 0}, {0, 0, 1, 1}})),
              (GridCoord{0, 0}));
}

// The result is one of the slots, not the middle itself: (2, 2) is empty here, and (2, 1) is one
// step from it.
TEST(GetCenterTileCoordTest, NearestSlotWins) {
    EXPECT_EQ(GetCenterTileCoord(Slots({{0, 0, 0, 0}, {0, 0, 4, 4}, {0, 0, 2, 1}})),
              (GridCoord{2, 1}));
    // Centre of (-3, -3) ... (0, 0) is (-3 + 3 / 2, ...) = (-2, -2).
    EXPECT_EQ(GetCenterTileCoord(Slots({{0, 0, 0, 0}, {0, 0, -3, -3}, {0, 0, -2, -1}})),
              (GridCoord{-2, -1}));
}

// An empty list gives the same answer as a real slot at the origin, so a caller who cares must
// check for emptiness first.
TEST(GetCenterTileCoordTest, EmptyGivesOrigin) {
    EXPECT_EQ(GetCenterTileCoord({}), (GridCoord{0, 0}));
}

}  // namespace
