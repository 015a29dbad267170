// Where a released group may stay: the view per screen shape, the on-screen margin and the
// usable cells of one shape, of every shape and of some shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/level/usable_cells.h"

namespace {

constexpr float k916 = 9.0f / 16.0f, k921 = 9.0f / 21.0f, k34 = 3.0f / 4.0f;

// One start at the origin: camera size 6.5 around (0, -0.5).
const LevelFrame kSmall = LevelFrame::Of({{10, 0, 0, 0}});

TEST(UsableCellsTest, NarrowScreensKeepTheReferenceWidthAndWideOnesGetBands) {
    const ScreenView ref = ViewOf(kSmall, k916);
    EXPECT_FLOAT_EQ(ref.halfHeight, 6.5f);
    EXPECT_FLOAT_EQ(ref.halfWidth, 6.5f * k916);
    const ScreenView tall = ViewOf(kSmall, k921);
    EXPECT_FLOAT_EQ(tall.halfWidth, ref.halfWidth);
    EXPECT_GT(tall.halfHeight, ref.halfHeight);
    const ScreenView thin = ViewOf(kSmall, 0.3f);  // held to 9:21
    EXPECT_FLOAT_EQ(thin.halfHeight, tall.halfHeight);
    EXPECT_FLOAT_EQ(thin.halfWidth, ref.halfWidth);
    const ScreenView tablet = ViewOf(kSmall, k34);
    EXPECT_FLOAT_EQ(tablet.halfHeight, ref.halfHeight);
    EXPECT_FLOAT_EQ(tablet.halfWidth, 6.5f * k34);
    const ScreenView desktop = ViewOf(kSmall, 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(desktop.halfWidth, tablet.halfWidth);
    EXPECT_FLOAT_EQ(ShownAspect(0), k916);
    EXPECT_FLOAT_EQ(ShownAspect(-1), k916);
}

TEST(UsableCellsTest, BoxKeepsTheMarginOfTheShortSide) {
    // 2 % of a 20-unit short side is 0.4.
    const ScreenView view{{0, 0}, 10, 20};
    struct Case {
        GridPoint lo, hi;
        bool onScreen;
    };
    const Case cases[] = {
        {{-9.6f, -19.6f}, {9.6f, 19.6f}, true}, {{-1, -1}, {9.7f, 1}, false},
        {{-9.7f, -1}, {1, 1}, false},           {{-1, -1}, {1, 19.7f}, false},
        {{-1, -19.7f}, {1, 1}, false},          {{20, 0}, {21, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.BoxOnScreen(c.lo, c.hi), c.onScreen) << c.hi.x << "," << c.hi.y;
    }
}

TEST(UsableCellsTest, CellIsUsableWhenItsWholeTileIsOnScreenClearOfTheInterface) {
    struct Case {
        GridCoord cell;
        float aspect;
        bool usable;
    };
    // At 9:16 a tile centre may lie 3.01 to the side of the view's centre; above it the level
    // row ends the cells 4.5 up, below it the tutorial band 2.9 down (the button row under
    // the band leaves no room for a tile). A taller phone has more rows at both ends.
    const Case cases[] = {
        {{3, 0}, k916, true},   {{3, 1}, k916, false},  // odd row: centre at 3.5
        {{3, 1}, k34, true},    {{3, 1}, 2.0f, true},   // a landscape window shows 3:4
        {{5, 0}, 2.0f, false},  // beyond the 3:4 view, not beyond the window
        {{0, 6}, k916, true},   {{0, 7}, k916, false},   {{0, 7}, k921, true},
        {{0, 6}, k34, true},    {{0, 7}, k34, false},    {{0, 10}, k921, true},
        {{0, 11}, k921, false}, {{0, -6}, k916, true},   {{0, -7}, k916, false},
        {{0, -9}, k916, false},  // under the tutorial band, on screen
        {{0, -10}, k921, true}, {{0, -11}, k921, false}, {{0, -15}, k921, false},
        {{0, 10}, 0.3f, true},  {{0, 11}, 0.3f, false},  // a narrower window is held to 9:21
        {{-60, 0}, k34, false},
    };
    for (const Case& c : cases) {
        const ScreenView view = ViewOf(kSmall, c.aspect);
        EXPECT_EQ(IsUsableCell(view, c.cell), c.usable)
            << c.cell.x << "," << c.cell.y << " at " << c.aspect;
        const std::vector<GridCoord> cells = UsableCells(view);
        EXPECT_EQ(std::find(cells.begin(), cells.end(), c.cell) != cells.end(), c.usable);
    }
}

// Whatever the window and its insets, the camera shows at least the nearest supported
// shape's view, and the board lets a tile rest only where both that view and the camera have
// room: every cell it offers was counted by the level tool, and every cell a level is proved
// on stays offered.
TEST(UsableCellsTest, AnyCameraShapeOffersOnlyTheCellsOfTheSupportedShapes) {
    const LevelFrame frames[] = {kSmall, LevelFrame::Of({{10, 0, 0, 0}, {12, 0, 7, 3}})};
    // Narrower than 9:21 (side insets, a thin window), between the shapes, wider than 3:4
    // (a top inset on a tablet, a landscape safe area).
    const float aspects[] = {0.3f, 0.4f, 0.5f, 0.65f, 0.8f, 1.0f, 1.6f};
    for (const LevelFrame& frame : frames) {
        const std::vector<GridCoord> every = CellsUsableOnEveryShape(frame);
        const std::vector<GridCoord> some = CellsUsableOnSomeShape(frame);
        const auto has = [](const std::vector<GridCoord>& v, GridCoord c) {
            return std::find(v.begin(), v.end(), c) != v.end();
        };
        for (float aspect : aspects) {
            SCOPED_TRACE(aspect);
            // The camera as the camera controller frames it.
            ScreenView camera;
            camera.center = frame.CameraCenter();
            camera.halfHeight = ShownHalfHeight(frame.CameraSize(), aspect);
            camera.halfWidth = camera.halfHeight * aspect;
            const ScreenView shape = ViewOf(frame, aspect);
            std::vector<GridCoord> offered;
            for (int32_t y = -40; y <= 40; ++y) {
                for (int32_t x = -20; x <= 30; ++x) {
                    const GridPoint at = CellCenterOf({x, y});
                    if (camera.TileRests(at) && shape.TileRests(at)) {
                        offered.push_back({x, y});
                        EXPECT_TRUE(has(some, {x, y})) << x << "," << y;
                    }
                }
            }
            for (GridCoord c : every) {
                EXPECT_TRUE(has(offered, c)) << c.x << "," << c.y;
            }
        }
    }
}

TEST(UsableCellsTest, EveryShapeIsTheCommonPartAndSomeShapeTheWhole) {
    const std::vector<GridCoord> every = CellsUsableOnEveryShape(kSmall);
    const std::vector<GridCoord> some = CellsUsableOnSomeShape(kSmall);
    const auto has = [](const std::vector<GridCoord>& v, GridCoord c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    for (GridCoord c : every) {
        EXPECT_TRUE(has(some, c));
    }
    for (GridCoord c : some) {
        bool onOne = false;
        bool onAll = true;
        for (const ScreenShape& shape : kScreenShapes) {
            const bool usable = IsUsableCell(ViewOf(kSmall, shape.aspect), c);
            onOne = onOne || usable;
            onAll = onAll && usable;
        }
        EXPECT_TRUE(onOne);
        EXPECT_EQ(has(every, c), onAll) << c.x << "," << c.y;
    }
    // Tablet-only and tall-phone-only cells.
    EXPECT_TRUE(has(some, {3, 1}) && !has(every, {3, 1}));
    EXPECT_TRUE(has(some, {0, 9}) && !has(every, {0, 9}));
    EXPECT_TRUE(has(every, {0, 0}));
}

}  // namespace
