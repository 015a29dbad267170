// Trimming to the view and restoring for the next level: look-ups see only the cells around
// the view, trimmed cells wait switched off, and ResetGrids brings every cell back in
// creation order. No cell is created after start-up.
#include <gtest/gtest.h>

#include <vector>

#include "grid_fixture.h"

namespace {

using engine::Vec3;

class TrimmingTest : public GridFixture {
protected:
    void SetUp() override {
        // A 400 x 700 screen: with size 7 the view is 8 x 14 units.
        engine.screenWidth = 400;
        engine.screenHeight = 700;
        MakeGrid({14, 20});
        grid->ResetGrids();
        created = grid->Grids;
    }
    // Frames the view (-4, -7) ... (4, 7) shifted by `dx`.
    void FrameAt(float dx) {
        camera->UpdateSize(7);
        cam->transform().SetPosition({dx, 0, -10});
        grid->ClearOutterGrids();
    }
    std::vector<VirtualGrid*> created;
};

TEST_F(TrimmingTest, CellsFarOutsideTheViewLeaveTheLiveCells) {
    FrameAt(0);
    const struct {
        GridCoord coord;
        bool live;
    } table[] = {
        {{9, 1}, false},    // centre x 9.5: beyond 4 + 5
        {{8, 1}, true},     // centre x 8.5
        {{-9, 0}, true},    // centre x -9: on the margin
        {{-10, 1}, false},  // centre x -9.5
        {{0, 19}, true},    // centre y 10.94: inside 7 + 5
        {{0, -20}, true},   // centre y -11: inside -7 - 5
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "(" << row.coord.x << ", " << row.coord.y << ")");
        EXPECT_EQ(grid->GetGrid(row.coord) != nullptr, row.live);
    }
    for (const VirtualGrid* g : grid->Grids) {
        EXPECT_TRUE(g->gameObject().activeSelf());
        EXPECT_LE(g->Center.x, 9.0f);
        EXPECT_GE(g->Center.x, -9.0f);
    }
    for (const VirtualGrid* g : created) {
        if (!grid->GetGrid(g->Coord())) {
            EXPECT_FALSE(g->gameObject().activeSelf()) << "kept aside, switched off";
        }
    }
    const VirtualGrid* edge = grid->GetClosestGrid({13, 0.25f, 0});
    ASSERT_NE(edge, nullptr);
    EXPECT_LE(edge->Center.x, 9.0f) << "a drop far right lands on the nearest remaining cell";
    EXPECT_EQ(grid->GetOverlapGrid({10, 0.25f, 0}), nullptr);
}

TEST_F(TrimmingTest, LiveCellsKeepCreationOrder) {
    FrameAt(0);
    size_t at = 0;
    for (const VirtualGrid* g : grid->Grids) {
        while (at < created.size() && created[at] != g) {
            ++at;
        }
        ASSERT_LT(at, created.size()) << "out of order at (" << g->X << ", " << g->Y << ")";
    }
}

TEST_F(TrimmingTest, TwoLevelsFramedInDifferentPlacesEachFindTheirCells) {
    const size_t children = grid->gameObject().children().size();

    // Level 1, framed on the right: the left columns go.
    FrameAt(4);
    EXPECT_EQ(grid->GetGrid(-10, 0), nullptr);
    EXPECT_NE(grid->GetGrid(12, 0), nullptr);

    // Level 2, framed on the left, needs the cells level 1 trimmed.
    grid->ResetGrids();
    EXPECT_EQ(grid->Grids, created) << "every cell back, in creation order";
    FrameAt(-6);
    VirtualGrid* needed = grid->GetGrid(-10, 0);
    ASSERT_NE(needed, nullptr);
    EXPECT_EQ(grid->GetClosestGrid({-10, 0, 0}), needed);
    EXPECT_EQ(grid->GetGrid(12, 0), nullptr);
    for (const VirtualGrid* g : created) {
        const bool on = g->gameObject().activeSelf();
        const bool live = grid->GetGrid(g->Coord()) != nullptr;
        EXPECT_EQ(on, live) << "on exactly while live, at (" << g->X << ", " << g->Y << ")";
    }

    EXPECT_EQ(grid->AllGridCount(), created.size()) << "no cell is created after start-up";
    EXPECT_EQ(grid->gameObject().children().size(), children);
}

TEST_F(TrimmingTest, ACellTrimmedWhileItSankComesBackAtRestInTheFreeLook) {
    FrameAt(0);
    VirtualGrid* cell = grid->GetGrid(8, 1);
    ASSERT_NE(cell, nullptr);
    cell->SnapTile(FakeTile{SlotType::SLOT_RED, kQuilloryPalette.red});
    grid->ClearEvent({});
    Seconds(1);
    FrameAt(-6);  // trimmed halfway down
    ASSERT_EQ(grid->GetGrid(8, 1), nullptr);

    grid->ResetGrids();
    FrameAt(0);
    Seconds(3);
    ASSERT_EQ(grid->GetGrid(8, 1), cell);
    EXPECT_EQ(cell->transform().position(), cell->OriginPos());
    EXPECT_FALSE(cell->IsSnapped());
    EXPECT_EQ(cell->Base->color, Background());
}

TEST_F(TrimmingTest, WithoutACameraControllerNothingIsTrimmed) {
    engine::Destroy(&camera->gameObject());
    Frames(1);
    grid->ClearOutterGrids();
    EXPECT_EQ(grid->Grids.size(), created.size());
}

}  // namespace
