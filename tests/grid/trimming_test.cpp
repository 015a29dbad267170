// Trimming to the view and restoring for the next level: framing keeps the cells around the
// view and makes those that show, look-ups see only the kept ones, trimmed cells wait switched off,
// and ResetGrids brings every made cell back in coordinate order. No coordinate gets a second cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/level/grid_geometry.h"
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
    }
    // Frames the view (-4, -7) ... (4, 7) shifted by `dx`.
    void FrameAt(float dx) {
        camera->UpdateSize(7);
        cam->transform().SetPosition({dx, 0, -10});
        grid->ClearOutterGrids();
    }
    // The coordinates of `cells`, in their order.
    static std::vector<GridCoord> Coords(const std::vector<VirtualGrid*>& cells) {
        std::vector<GridCoord> coords;
        for (const VirtualGrid* g : cells) {
            coords.push_back(g->Coord());
        }
        return coords;
    }
    static bool InCoordinateOrder(const std::vector<GridCoord>& coords) {
        return std::is_sorted(coords.begin(), coords.end(), [](GridCoord a, GridCoord b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
    }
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
    for (const VirtualGrid* g : MadeCells()) {
        if (!grid->GetGrid(g->Coord())) {
            EXPECT_FALSE(g->gameObject().activeSelf()) << "kept aside, switched off";
        }
    }
    const VirtualGrid* edge = grid->GetClosestGrid({13, 0.25f, 0});
    ASSERT_NE(edge, nullptr);
    EXPECT_LE(edge->Center.x, 9.0f) << "a drop far right lands on the nearest remaining cell";
    EXPECT_EQ(grid->GetOverlapGrid({10, 0.25f, 0}), nullptr);
}

TEST_F(TrimmingTest, FramingMakesTheCellsThatShowInCoordinateOrder) {
    // Cells asked for before the framing, far apart, take their places among the rest.
    ASSERT_NE(grid->GetGrid(3, 5), nullptr);
    ASSERT_NE(grid->GetGrid(-2, -2), nullptr);
    ASSERT_NE(grid->GetGrid(13, 0), nullptr);
    FrameAt(0);
    EXPECT_TRUE(InCoordinateOrder(Coords(grid->Grids)));
    EXPECT_TRUE(InCoordinateOrder(Coords(MadeCells()))) << "the draw order of every cell";
    // The cells whose diamonds reach into the view (-4, -7) ... (4, 7) are made and on; the
    // margin's wait until a look-up hands them out.
    for (const VirtualGrid* g : MadeCells()) {
        const bool asked = g->Coord() == GridCoord{13, 0};
        EXPECT_TRUE(asked || (std::fabs(g->Center.x) < 4.6f && std::fabs(g->Center.y) < 7.6f))
            << "made beyond the view: (" << g->X << ", " << g->Y << ")";
    }
    size_t inside = 0, live = 0;
    for (int32_t x = -14; x < 14; ++x) {
        for (int32_t y = -20; y < 20; ++y) {
            const GridPoint c = CellCenterOf({x, y}, CellSpacing{});
            if (std::fabs(c.x) < 4.4f && std::fabs(c.y) < 7.5f) {
                const VirtualGrid* shown = nullptr;
                for (const VirtualGrid* g : grid->Grids) {
                    shown = g->Coord() == GridCoord{x, y} ? g : shown;
                }
                EXPECT_TRUE(shown && shown->gameObject().activeSelf())
                    << "(" << x << ", " << y << ") shows";
            }
            inside += (c.x >= -9 && c.x <= 9 && c.y >= -12 && c.y <= 12) ? 1 : 0;
        }
    }
    // Every coordinate whose centre lies within the margin is live, and no other.
    for (int32_t x = -14; x < 14; ++x) {
        for (int32_t y = -20; y < 20; ++y) {
            live += grid->GetGrid(x, y) != nullptr ? 1 : 0;
        }
    }
    EXPECT_EQ(live, inside);
    EXPECT_EQ(grid->Grids.size(), inside) << "every live cell once handed out";
    EXPECT_TRUE(InCoordinateOrder(Coords(grid->Grids)));
    EXPECT_TRUE(InCoordinateOrder(Coords(MadeCells())));
    EXPECT_EQ(grid->AllGridCount(), inside + 1) << "(13, 0) is made but trimmed";
}

TEST_F(TrimmingTest, TwoLevelsFramedInDifferentPlacesEachFindTheirCells) {
    // Level 1, framed on the right: the left columns go.
    FrameAt(4);
    EXPECT_EQ(grid->GetGrid(-10, 0), nullptr);
    EXPECT_NE(grid->GetGrid(12, 0), nullptr);
    const std::vector<VirtualGrid*> made = MadeCells();

    // Level 2, framed on the left, needs cells level 1 never made.
    grid->ResetGrids();
    EXPECT_EQ(grid->Grids, made) << "every made cell back, in coordinate order";
    FrameAt(-6);
    VirtualGrid* needed = grid->GetGrid(-10, 0);
    ASSERT_NE(needed, nullptr);
    EXPECT_EQ(grid->GetClosestGrid({-10, 0, 0}), needed);
    EXPECT_EQ(grid->GetGrid(12, 0), nullptr);
    for (const VirtualGrid* g : MadeCells()) {
        const bool on = g->gameObject().activeSelf();
        const bool live = grid->GetGrid(g->Coord()) != nullptr;
        EXPECT_EQ(on, live) << "on exactly while live, at (" << g->X << ", " << g->Y << ")";
    }

    // The cells both framings share are the same objects; no coordinate has two.
    const std::vector<GridCoord> all = Coords(MadeCells());
    EXPECT_TRUE(InCoordinateOrder(all));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(grid->AllGridCount(), all.size());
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

// The splash makes the usual view's cells ahead, switched off; handing one out makes nothing.
TEST_F(TrimmingTest, CellsMadeAheadAreHandedOutWithoutMakingMore) {
    grid->PrepareUsualView();
    const size_t ahead = grid->AllGridCount();
    ASSERT_GT(ahead, 0u);
    for (const VirtualGrid* g : MadeCells()) {
        EXPECT_FALSE(g->gameObject().activeSelf()) << "off until handed out";
    }
    const VirtualGrid* origin = grid->GetGrid(0, 0);
    ASSERT_NE(origin, nullptr);
    EXPECT_TRUE(origin->gameObject().activeSelf());
    EXPECT_EQ(grid->AllGridCount(), ahead);
    ASSERT_NE(grid->GetGrid(-14, -20), nullptr) << "far from the usual view: made on demand";
    EXPECT_EQ(grid->AllGridCount(), ahead + 1);
}

TEST_F(TrimmingTest, WithoutACameraControllerNothingIsTrimmed) {
    engine::Destroy(&camera->gameObject());
    Frames(1);
    MakeEveryCell();
    grid->ClearOutterGrids();
    EXPECT_EQ(grid->Grids.size(), 28u * 40u);
}

}  // namespace
