// The grid's part of the clear: uncovered cells sink, cells under solved tiles hop and then
// take the foreground colour, a hop followed by a sink loses its hop, and the next level's
// reset stops whatever still runs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/random_source.h"
#include "grid_fixture.h"

namespace {

using engine::Vec3;

class ClearAnimationTest : public GridFixture {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        MakeGrid({3, 3});
        grid->ResetGrids();
        cell = grid->GetGrid(0, 0);
        origin = cell->OriginPos();
    }
    float Y() const { return cell->transform().position().y; }
    VirtualGrid* cell = nullptr;
    Vec3 origin;
};

TEST_F(ClearAnimationTest, SinkMovesHalfAUnitDownOverThreeSeconds) {
    cell->ClearEvent();
    Seconds(1.6);
    EXPECT_LT(Y(), origin.y);
    EXPECT_GT(Y(), origin.y - 0.5f);
    Seconds(1.7);  // 3 s plus the longest delay
    EXPECT_NEAR(Y(), origin.y - 0.5f, 1e-5f);
    // Nearer to where the cell is now than to any cell at rest (its rest place is further).
    EXPECT_EQ(grid->GetClosestGrid({0, origin.y - 0.74f, 0}), cell)
        << "the closest-cell walk reads where a moved cell is now";
}

TEST_F(ClearAnimationTest, HopReturnsInPlaceThenTakesTheForeground) {
    cell->SnapTile(FakeTile{SlotType::SLOT_YELLOW, kQuilloryPalette.yellow});
    const float faceAlpha = cell->Base->color->a;
    cell->ClearSnapGrid();
    float highest = origin.y;
    for (int i = 0; i < 125; ++i) {  // 2.08 s: longer than the longest hop
        Frames(1);
        highest = std::max(highest, Y());
    }
    EXPECT_GT(highest, origin.y + 0.1f) << "it jumped";
    EXPECT_NEAR(Y(), origin.y, 1e-5f) << "and landed where it started";
    Seconds(0.55);
    EXPECT_TRUE(SameRgb(cell->Base->color, Foreground()));
    EXPECT_FLOAT_EQ(cell->Base->color->a, faceAlpha);
    EXPECT_TRUE(SameRgb(cell->Outline->color, Background()));
}

TEST_F(ClearAnimationTest, AHopFollowedByASinkLosesItsHop) {
    cell->SnapTile(FakeTile{SlotType::SLOT_DECO_TREE_1, Foreground()});
    const engine::Rgba outlineBefore = cell->Outline->color;
    cell->ClearSnapGrid();
    Seconds(0.2);
    const float yAtSink = Y();
    cell->ClearEvent();
    Seconds(4);
    EXPECT_NEAR(Y(), yAtSink - 0.5f, 1e-5f);
    EXPECT_EQ(cell->Outline->color, outlineBefore) << "the hop's completion never ran";
}

TEST_F(ClearAnimationTest, ControllerSinksEveryCellNotUsedAndShrinksEveryHint) {
    VirtualGrid* used = grid->GetGrid(1, 0);
    VirtualGrid* other = grid->GetGrid(-1, 0);
    used->ShowHint();
    other->ShowHint();
    Seconds(0.35);
    const std::array<VirtualGrid*, 3> usedGrids{used, nullptr, used};  // as the board lists them
    grid->ClearEvent(usedGrids);
    Seconds(3.5);
    EXPECT_EQ(used->transform().position(), used->OriginPos()) << "covered: stays";
    EXPECT_NEAR(other->transform().position().y, other->OriginPos().y - 0.5f, 1e-5f);
    EXPECT_EQ(used->Hint->transform().localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(other->Hint->transform().localScale(), (Vec3{0, 0, 0}));
}

TEST_F(ClearAnimationTest, AHopStartedThroughTheGridIsReadWhereTheCellIsNow) {
    cell->SnapTile(FakeTile{SlotType::SLOT_YELLOW, kQuilloryPalette.yellow});
    grid->ClearSnapGrid(*cell);
    for (int i = 0; i < 125 && Y() < origin.y + 0.1f; ++i) {
        Frames(1);
    }
    ASSERT_GT(Y(), origin.y + 0.1f) << "it jumped";
    // Level with the row above: half a unit from its nearest cells, 0.5625 from where the cell
    // rests, less than 0.47 from where it is now.
    EXPECT_EQ(grid->GetClosestGrid({0, origin.y + 0.5625f, 0}), cell) << "the grid heard the move";
}

TEST_F(ClearAnimationTest, TheGridHopsOnlyItsOwnLiveCells) {
    VirtualGrid* trimmed = grid->GetGrid(2, 0);
    ASSERT_NE(trimmed, nullptr);
    FrameLevel({-30, 0}, 2);  // far away: every cell of this small grid is trimmed
    grid->ClearSnapGrid(*trimmed);
    Seconds(0.5);
    EXPECT_EQ(trimmed->transform().position(), trimmed->OriginPos());
}

TEST_F(ClearAnimationTest, SinkDelaysSpreadOverAFifthOfASecond) {
    for (VirtualGrid* g : grid->Grids) {
        g->ClearEvent();
    }
    Frames(1);
    size_t moving = 0;
    Seconds(0.2);
    for (const VirtualGrid* g : grid->Grids) {
        moving += g->transform().position().y != g->OriginPos().y ? 1 : 0;
    }
    EXPECT_EQ(moving, grid->Grids.size()) << "every delay has ended by 0.2 s";
}

TEST_F(ClearAnimationTest, NextLevelResetStopsUnfinishedAnimations) {
    VirtualGrid* hopper = grid->GetGrid(1, 0);
    hopper->SnapTile(FakeTile{SlotType::SLOT_RED, kQuilloryPalette.red});
    hopper->ClearSnapGrid();
    cell->ClearEvent();
    Seconds(1);
    grid->ResetGrids();
    Seconds(3);
    EXPECT_EQ(cell->transform().position(), origin);
    EXPECT_EQ(hopper->transform().position(), hopper->OriginPos());
    EXPECT_EQ(hopper->Base->color, Background()) << "no late recolour from the hop";
}

}  // namespace
