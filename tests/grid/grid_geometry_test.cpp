// Positions, corners, neighbours, containment, cells made on demand in coordinate order, and
// the closest-cell tie rule, read through GridController and VirtualGrid as the board reads
// them.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "core/level/grid_geometry.h"
#include "engine/debug.h"
#include "grid_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Adds nothing to the shared fixture. Tests that need a grid before it is switched on, or with a
// template of their own, build the controller by hand instead of calling MakeGrid.
class GridGeometryTest : public GridFixture {};

TEST_F(GridGeometryTest, TilePositionsOfWorkedExamples) {
    MakeGrid({4, 4});
    const struct {
        GridCoord coord;
        Vec2 pos;
    } table[] = {
        {{0, 0}, {0, 0}},
        {{0, 1}, {0.5f, 0.5625f}},
        {{-1, -1}, {-0.5f, -0.5625f}},  // -1 is an odd row
        {{2, -2}, {2, -1.125f}},
        {{-3, -3}, {-2.5f, -1.6875f}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(grid->GetTilePosbyCoord(row.coord), row.pos)
            << "(" << row.coord.x << ", " << row.coord.y << ")";
    }
}

TEST_F(GridGeometryTest, TileSizeScalesPositionsButNotTheCentreOffset) {
    MakeGrid({2, 2}, {2, 1});
    // x is 1 * 2 plus half of 2, so 3; y is 1 * 0.75 * 1.
    EXPECT_EQ(grid->GetTilePosbyCoord({1, 1}), (Vec2{3, 0.75f}));
    EXPECT_EQ(grid->GetGrid(1, 1)->Center, (Vec2{3, 1.0f})) << "0.25 above at any tile size";
    EXPECT_EQ(grid->GetGrid(0, -2)->Center, (Vec2{0, -1.25f}));
}

TEST_F(GridGeometryTest, CellCentreAndCornersOfTheOrigin) {
    MakeGrid({2, 2});
    const VirtualGrid* cell = grid->GetGrid(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Coord(), (GridCoord{0, 0}));
    EXPECT_EQ(cell->Center, (Vec2{0, 0.25f}));
    // The order is top, left, bottom, right, and other tests rely on these indices. The corners
    // lie half a width (0.5) and one row step (0.5625) from the centre.
    const std::vector<Vec2> corners{{0, 0.8125f}, {-0.5f, 0.25f}, {0, -0.3125f}, {0.5f, 0.25f}};
    EXPECT_EQ(cell->Points, corners);
    EXPECT_EQ(cell->transform().position(), (Vec3{0, 0.25f, 0}));
    EXPECT_EQ(cell->OriginPos(), (Vec3{0, 0.25f, 0}));
}

TEST_F(GridGeometryTest, NeighboursFollowTheOddRowShift) {
    MakeGrid({2, 2});
    // On an even row the left and right neighbours have x - 1 and x; on an odd row they have x and
    // x + 1. So (3, 2) has (2, 1) below left, while (3, 1) has (3, 0). Several of these
    // coordinates lie outside the 2 x 2 grid: the methods only calculate and check no bounds.
    const struct {
        GridCoord at, downLeft, downRight, upLeft, upRight;
    } table[] = {
        {{3, 2}, {2, 1}, {3, 1}, {2, 3}, {3, 3}},
        {{3, 1}, {3, 0}, {4, 0}, {3, 2}, {4, 2}},
        {{0, -1}, {0, -2}, {1, -2}, {0, 0}, {1, 0}},
        {{-2, -3}, {-2, -4}, {-1, -4}, {-2, -2}, {-1, -2}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "(" << row.at.x << ", " << row.at.y << ")");
        EXPECT_EQ(grid->GetDownLeftCoord(row.at), row.downLeft);
        EXPECT_EQ(grid->GetDownRightCoord(row.at), row.downRight);
        EXPECT_EQ(grid->GetUpLeftCoord(row.at), row.upLeft);
        EXPECT_EQ(grid->GetUpRightCoord(row.at), row.upRight);
    }
}

TEST_F(GridGeometryTest, NeighbouringDiamondsShareAnEdge) {
    MakeGrid({3, 3});
    const VirtualGrid* a = grid->GetGrid(1, 0);
    const VirtualGrid* upRight = grid->GetGrid(grid->GetUpRightCoord({1, 0}));
    ASSERT_TRUE(a && upRight);
    // a's top-right edge runs from its top to its right corner; it is upRight's bottom-left.
    EXPECT_EQ(a->Points[0], upRight->Points[1]);
    // Both are (1.5, 0.25): the right corner of (1, 0) and the bottom corner of (1, 1), whose
    // centre is (1.5, 0.8125).
    EXPECT_EQ(a->Points[3], upRight->Points[2]);
}

TEST_F(GridGeometryTest, ContainmentIsTheDotProductTest) {
    MakeGrid({2, 2});
    const VirtualGrid* cell = grid->GetGrid(0, 0);
    ASSERT_NE(cell, nullptr);
    // The accepted area is not exactly the drawn diamond: the left corner counts as inside, the
    // top and bottom corners do not. Callers must not take it that every corner of a cell belongs
    // to it.
    const struct {
        Vec3 point;
        bool inside;
    } table[] = {
        {{0, 0.25f}, true},      // centre
        {{0.3f, 0.25f}, true},   //
        {{-0.5f, 0.25f}, true},  // the left corner: on the limits
        {{0, 0.8125f}, false},   // its own top corner fails the test
        {{0, -0.3125f}, false},  // and so does the bottom one
        {{0.6f, 0.25f}, false},  // beyond the right corner
        {{0, 0.25f, 9}, true},   // z is ignored
    };
    for (const auto& row : table) {
        EXPECT_EQ(cell->IsContainsPoint(row.point), row.inside)
            << row.point.x << ", " << row.point.y;
    }
    EXPECT_EQ(grid->GetOverlapGrid({0.3f, 0.25f}), cell);
    // A point over no cell gives null here, unlike GetClosestGrid, which answers for far points as
    // well.
    EXPECT_EQ(grid->GetOverlapGrid({100, 100}), nullptr);
}

TEST_F(GridGeometryTest, ContainmentWithoutFourCornersLogsAndFails) {
    MakeGrid({2, 2});
    VirtualGrid* cell = grid->GetGrid(0, 0);
    // The point tested next is the cell's centre, which passes with four corners, so the refusal
    // can only come from the missing one.
    cell->Points.pop_back();
    EXPECT_FALSE(cell->IsContainsPoint({0, 0.25f}));
    EXPECT_TRUE(engine::Debug::Contains("VirtualGrid:: A points must have exactly 4 vertices."));
}

TEST_F(GridGeometryTest, CellsAreMadeOnDemandInCoordinateOrderAndTheGridStartsOff) {
    engine::GameObject* obj = engine::GameObject::Create("GridController");
    grid = obj->AddComponent<GridController>();
    grid->GridSize = {2, 3};
    grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
    // Called directly because MakeGrid would also switch the object on, and this test checks that
    // the grid is off until then.
    grid->InitVirtualGrids();
    EXPECT_FALSE(obj->activeSelf()) << "the play scene switches the grid on";
    EXPECT_EQ(grid->AllGridCount(), 0u) << "no cell before one is needed";
    // Asked for out of order, filed in coordinate order: column by column, each from the bottom.
    const GridCoord asked[] = {{1, 2}, {-1, -3}, {-2, -2}, {-2, -3}, {1, 2}};
    // Five requests with (1, 2) among them twice, so four cells are made. They must be sorted by x
    // first and then by y, whatever the order of asking.
    for (const GridCoord c : asked) {
        ASSERT_NE(grid->GetGrid(c), nullptr);
    }
    const std::vector<GridCoord> order{{-2, -3}, {-2, -2}, {-1, -3}, {1, 2}};
    std::vector<GridCoord> live, children;
    for (const VirtualGrid* g : grid->Grids) {
        live.push_back(g->Coord());
    }
    // Reads the controller's children, a separate list from Grids; a cell made late has to be put
    // in the right place in both.
    for (const VirtualGrid* g : MadeCells()) {
        children.push_back(g->Coord());
    }
    EXPECT_EQ(live, order);
    EXPECT_EQ(children, order) << "equal sorting orders draw in coordinate order";
    EXPECT_EQ(grid->AllGridCount(), 4u) << "a coordinate asked twice has one cell";
    EXPECT_EQ(grid->GetGrid(2, 0), nullptr) << "x runs from -GridSize.x to GridSize.x - 1";
    EXPECT_EQ(grid->GetGrid(0, 3), nullptr) << "y runs from -GridSize.y to GridSize.y - 1";
}

TEST_F(GridGeometryTest, AFailedCopySkipsItsCoordinate) {
    engine::GameObject* obj = engine::GameObject::Create("GridController");
    grid = obj->AddComponent<GridController>();
    grid->GridSize = {1, 1};
    int copies = 0;
    auto real = scenes::MakeCellTemplate(grid->TileSize);
    // Fails only the second copy. The lambda holds references to copies and real, which are
    // locals, so no cell may be asked for once the test body has ended.
    grid->SetCellTemplate([&](engine::GameObject& parent) -> VirtualGrid* {
        return ++copies == 2 ? nullptr : real(parent);
    });
    grid->InitVirtualGrids();
    EXPECT_NE(grid->GetGrid(-1, -1), nullptr);
    EXPECT_EQ(grid->GetGrid(-1, 0), nullptr);
    // Asked a second time on purpose: if the failure were not remembered, this would call the
    // template again, succeed as copy 3 and break the three checks around it.
    EXPECT_EQ(grid->GetGrid(-1, 0), nullptr);
    EXPECT_EQ(copies, 2) << "a failed coordinate is not copied again";
    EXPECT_NE(grid->GetGrid(0, 0), nullptr);
    EXPECT_EQ(grid->AllGridCount(), 2u);
}

TEST_F(GridGeometryTest, InitAgainReplacesEveryCell) {
    MakeGrid({2, 2});
    MakeEveryCell();
    grid->InitVirtualGrids();
    // Destruction takes effect with the frame, so the old cells may still be among the children
    // until one has run.
    Frames(1);
    EXPECT_EQ(grid->AllGridCount(), 0u);
    EXPECT_TRUE(grid->gameObject().children().empty()) << "the old cells are destroyed";
    EXPECT_NE(grid->GetGrid(0, 0), nullptr);
    EXPECT_EQ(grid->gameObject().children().size(), 1u);
}

TEST_F(GridGeometryTest, ClosestCellTieGoesToTheEarlierCell) {
    MakeGrid({3, 3});
    // Earlier means lower x, then lower y. For (0.5, 0.25) the centres of (0, 0) and (1, 0) are
    // both 0.5 away and (0, 1) is 0.5625 away, so (0, 0) wins the tie.
    const struct {
        Vec3 point;
        GridCoord expected;
    } table[] = {
        {{0.5f, 0.25f}, {0, 0}},    // halfway between (0, 0) and (1, 0)
        {{-0.5f, 0.25f}, {-1, 0}},  // halfway between (-1, 0) and (0, 0)
        {{0.1f, 0.25f}, {0, 0}},    // plainly nearest
        {{0.5f, 0.8125f}, {0, 1}},  // on a centre
        {{0.0f, 0.0f}, {0, 0}},     // a tile's rest position: its cell 0.25 above
    };
    for (const auto& row : table) {
        const VirtualGrid* cell = grid->GetClosestGrid(row.point);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Coord(), row.expected) << row.point.x << ", " << row.point.y;
    }
}

// The search may look only near the point while the cells rest; it must still give what a
// walk over every live cell gives, ties included, at any tile size, offset and trim.
TEST_F(GridGeometryTest, ClosestCellIsTheNearestOfEveryLiveCell) {
    const struct {
        const char* name;
        engine::Vec2 tileSize;
        Vec3 gridAt;
        bool trimmed;
    } table[] = {
        {"default", {1, 0.75f}, {0, 0, 0}, false},
        {"wide cells", {2, 0.5f}, {0, 0, 0}, false},
        {"tall rows", {0.5f, 2}, {0, 0, 0}, false},
        {"moved grid", {1, 0.75f}, {2, -1.5f, 0.5f}, false},
        {"trimmed", {1, 0.75f}, {0, 0, 0}, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        MakeGrid({8, 10}, row.tileSize);
        grid->transform().SetPosition(row.gridAt);
        grid->ResetGrids();
        if (row.trimmed) {
            FrameLevel({-9, 0}, 2);  // the right half of the grid is trimmed
        }
        // Answered first, while most cells are not made yet; then checked against a walk over
        // every live cell, all made.
        std::vector<std::pair<Vec3, const VirtualGrid*>> answers;
        // Both steps are exact in binary, so the walk lands on true ties, such as (1, 0.8125),
        // halfway between the centres of (0, 1) and (1, 1). It also leaves the grid: at the
        // default size the centres only span -8 to 7.5 in x.
        for (float x = -12; x <= 12; x += 0.25f) {
            for (float y = -12; y <= 12; y += 0.3125f) {
                const Vec3 point{x, y, 0.25f};
                answers.emplace_back(point, grid->GetClosestGrid(point));
            }
        }
        // Must come after the queries, or the search would never be tried on a grid whose cells
        // are mostly unmade.
        MakeEveryCell();
        for (const auto& [point, answer] : answers) {
            const VirtualGrid* nearest = nullptr;
            float best = 0;
            for (const VirtualGrid* g : grid->Grids) {
                const Vec3 d = g->transform().position() - point;
                const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
                // The strict comparison keeps the first of equally near cells, and Grids is in
                // coordinate order, so this walk follows the same tie rule as the search.
                if (!nearest || squared < best) {
                    nearest = g;
                    best = squared;
                }
            }
            ASSERT_EQ(answer, nearest) << point.x << ", " << point.y;
        }
        // Removes this row's grid, and lets a frame finish the job, before the next row makes its
        // own.
        engine::Destroy(&grid->gameObject());
        Frames(1);
    }
}

// Cells not made yet still answer: the nearest cell and the first cell over a point are those
// a walk over every coordinate finds (ties to the earlier coordinate), and only they are made.
TEST_F(GridGeometryTest, QueriesAnswerAsIfEveryCellExistedAndMakeOnlyTheAnswer) {
    // Includes ties, points off the grid's plane and points far outside the grid, where there must
    // still be a closest cell.
    const Vec3 points[] = {
        {0, 0.25f, 0},  {0.5f, 0.25f, 0},   {-0.5f, 0.25f, 0}, {0.25f, 0.53f, 0},
        {0, 0, 0},      {0.5f, 0.8125f, 0}, {2.9f, -3.1f, 1},  {100, 0.3f, 0},
        {-100, -40, 0}, {0.2f, 100, 0},     {3.4f, 2.2f, 0},   {-3.6f, -2.4f, -2},
    };
    const engine::Vec2 sizes[] = {{1, 0.75f}, {2, 0.5f}, {0.5f, 2}};
    for (const engine::Vec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << "tile size " << size.x << " x " << size.y);
        MakeGrid({3, 4}, size);
        const CellSpacing tile{size.x, size.y};
        size_t answers = 0;
        for (const Vec3 p : points) {
            SCOPED_TRACE(testing::Message() << "point " << p.x << ", " << p.y << ", " << p.z);
            GridCoord nearest{};
            GridCoord over{};
            bool anyOver = false;
            float best = std::numeric_limits<float>::infinity();
            for (int32_t x = -3; x < 3; ++x) {
                for (int32_t y = -4; y < 4; ++y) {
                    // The expected answers come from the plain geometry functions. Asking the grid
                    // for its cells would make them and spoil the count below.
                    const GridPoint c = CellCenterOf({x, y}, tile);
                    const float d =
                        (c.x - p.x) * (c.x - p.x) + (c.y - p.y) * (c.y - p.y) + p.z * p.z;
                    if (d < best) {
                        best = d;
                        nearest = {x, y};
                    }
                    // Keeps the first hit in coordinate order, since more than one cell may accept
                    // a point.
                    if (!anyOver && CornersContainPoint(CellCornersOf({x, y}, tile), {p.x, p.y})) {
                        anyOver = true;
                        over = {x, y};
                    }
                }
            }
            const size_t before = grid->AllGridCount();
            const VirtualGrid* closest = grid->GetClosestGrid(p);
            ASSERT_NE(closest, nullptr);
            EXPECT_EQ(closest->Coord(), nearest);
            const VirtualGrid* overlap = grid->GetOverlapGrid(p);
            EXPECT_EQ(overlap != nullptr, anyOver);
            if (overlap && anyOver) {
                EXPECT_EQ(overlap->Coord(), over);
            }
            // Two queries with one answer each can add at most two cells, and none if those cells
            // were made for an earlier point.
            EXPECT_LE(grid->AllGridCount(), before + 2) << "only the answers are made";
            answers = grid->AllGridCount();
        }
        // Twelve points with two answers each could make 24 cells at most; the points share some,
        // so the count has to stay below that.
        EXPECT_LT(answers, 24u) << "most of the 48 cells are never needed";
        engine::Destroy(&grid->gameObject());
        Frames(1);
    }
}

// The controller has neither a template nor an initialised grid here, and queries must answer null
// in that state.
TEST_F(GridGeometryTest, ClosestCellIsNoneWithoutCells) {
    engine::GameObject* obj = engine::GameObject::Create("GridController");
    grid = obj->AddComponent<GridController>();
    EXPECT_EQ(grid->GetClosestGrid({0, 0, 0}), nullptr);
    EXPECT_EQ(grid->GetGrid(0, 0), nullptr);
}

TEST_F(GridGeometryTest, ACellDestroyedFromOutsideLeavesTheLists) {
    MakeGrid({2, 2});
    MakeEveryCell();
    VirtualGrid* cell = grid->GetGrid(0, 0);
    engine::Destroy(&cell->gameObject());
    Frames(1);
    // The coordinate is inside the grid, so null means that the loss is remembered; otherwise a
    // request would make the cell afresh.
    EXPECT_EQ(grid->GetGrid(0, 0), nullptr) << "and is not made again";
    EXPECT_EQ(grid->AllGridCount(), 15u);
    EXPECT_NE(grid->GetClosestGrid({0, 0.25f, 0}), nullptr);
    grid->ResetGrids();
    // Half sizes of 2 and 2 give 4 x 4 = 16 cells, less the destroyed one. The reset, which brings
    // trimmed cells back, must not bring this one back.
    EXPECT_EQ(grid->Grids.size(), 15u);
}

}  // namespace
