// Drawing order: 10 x world y rounded with halves to even, renderers of a cell by sibling
// index, so lower cells draw above higher ones and the outline and hint above the face.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/grid/sorting_order.h"
#include "engine/sprite_renderer.h"
#include "grid_fixture.h"

namespace {

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
    const struct {
        float value;
        int expected;
    } table[] = {{2.5f, 2},
                 {3.5f, 4},
                 {-2.5f, -2},
                 {-3.5f, -4},
                 {7.5f, 8},
                 {12.5f, 12},
                 {0.5f, 0},
                 {-0.5f, 0},
                 {2.4f, 2},
                 {2.6f, 3},
                 {-2.6f, -3},
                 {0, 0},
                 {8.125f, 8},
                 {-7.5f, -8},
                 {100.5f, 100},
                 // Beyond int range: held at the limit instead of an undefined conversion.
                 {3e38f, 100000000},
                 {-3e38f, -100000000},
                 {INFINITY, 100000000},
                 {NAN, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(grid_order::RoundHalfToEven(row.value), row.expected) << row.value;
    }
}

class SortingOrderTest : public GridFixture {
protected:
    // A lone cell from the real template, standing at world height `y`.
    VirtualGrid* CellAt(float y) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        VirtualGrid* cell = scenes::MakeCellTemplate({1, 0.75f})(*holder);
        cell->transform().SetLocalPosition({0, y, 0});
        cell->Initialize();
        return cell;
    }
};

TEST_F(SortingOrderTest, FirstRendererOfACellAtHeights) {
    const struct {
        float y;
        int order;
    } table[] = {{0.25f, -2}, {0.75f, -8}, {1.25f, -12}, {-0.25f, 2}, {-0.75f, 8}, {0, 0}};
    for (const auto& row : table) {
        VirtualGrid* cell = CellAt(row.y);
        const auto renderers = cell->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(
            /*includeInactive=*/true);  // the water part is off on plain cells
        ASSERT_FALSE(renderers.empty());
        EXPECT_EQ(renderers.front()->gameObject().SiblingIndex(), 0);
        EXPECT_EQ(renderers.front()->sortingOrder, row.order) << "y = " << row.y;
    }
}

TEST_F(SortingOrderTest, WaterShowsOnlyWhileTheCellIsARiver) {
    VirtualGrid* cell = CellAt(0);
    ASSERT_NE(cell->Water.Get(), nullptr);
    const engine::GameObject& water = cell->Water->gameObject();
    EXPECT_FALSE(water.activeSelf()) << "a plain cell draws no water";
    cell->SetIsRiverGrid(true);
    EXPECT_TRUE(water.activeSelf());
    cell->Reset();
    EXPECT_FALSE(water.activeSelf()) << "the next level starts from plain cells";
}

TEST_F(SortingOrderTest, PartsOfACellStackBySiblingIndex) {
    VirtualGrid* cell = CellAt(0.25f);
    EXPECT_EQ(cell->Base->sortingOrder, cell->Base->gameObject().SiblingIndex() - 2);
    EXPECT_LT(cell->Base->sortingOrder, cell->Outline->sortingOrder);
    EXPECT_LT(cell->Outline->sortingOrder, cell->Hint->sortingOrder);
}

TEST_F(SortingOrderTest, LowerRowsDrawAboveHigherRowsWithoutInterleaving) {
    MakeGrid({3, 4});
    // Every renderer of a cell stays below every renderer of the cell one row down.
    for (int y = -3; y < 3; ++y) {
        const VirtualGrid* upper = grid->GetGrid(0, y + 1);
        const VirtualGrid* lower = grid->GetGrid(0, y);
        int upperMax = -1000000, lowerMin = 1000000;
        for (auto* r : upper->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            upperMax = std::max(upperMax, r->sortingOrder.get());
        }
        for (auto* r : lower->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            lowerMin = std::min(lowerMin, r->sortingOrder.get());
        }
        EXPECT_LT(upperMax, lowerMin) << "rows " << y << " and " << y + 1;
    }
}

}  // namespace
