// The interface's reserved rows on the four supported shapes: where each lies on the safe
// area, that none reaches the board band, that the button row and the level row leave the
// spawned groups their room, and that a row is as tall in the world on every shape.
#include <gtest/gtest.h>

#include <string>

#include "core/level/play_screen.h"
#include "core/level/screen_zones.h"
#include "core/level/usable_cells.h"

namespace {

using screen_zones::Span;
using screen_zones::Zone;

// Every row on every shape, as shares of the safe area's height from the bottom. Phones
// narrower than 9:16 keep the canvas's width, so their rows are a smaller share of a taller
// screen; a tablet keeps its height.
TEST(ScreenZonesTest, RowsLieWhereTheTableSaysOnEveryShape) {
    struct Case {
        const Zone& zone;
        float aspect;
        Span span;
    };
    constexpr float k916 = 9.0f / 16.0f, k9195 = 9.0f / 19.5f, k921 = 9.0f / 21.0f;
    const Case cases[] = {
        {screen_zones::kButtonRow, k916, {0, 210.0f / 1920}},
        {screen_zones::kButtonRow, k9195, {0, 210.0f / 2340}},
        {screen_zones::kButtonRow, k921, {0, 210.0f / 2520}},
        {screen_zones::kButtonRow, 0.75f, {0, 210.0f / 1920}},
        {screen_zones::kTutorialBand, k916, {250.0f / 1920, 450.0f / 1920}},
        {screen_zones::kTutorialBand, k921, {250.0f / 2520, 450.0f / 2520}},
        {screen_zones::kTutorialBand, 0.75f, {250.0f / 1920, 450.0f / 1920}},
        {screen_zones::kLevelRow, k916, {1 - 210.0f / 1920, 1}},
        {screen_zones::kLevelRow, k9195, {1 - 210.0f / 2340, 1}},
        {screen_zones::kLevelRow, 0.75f, {1 - 210.0f / 1920, 1}},
    };
    for (const Case& c : cases) {
        const Span s = screen_zones::ViewportSpan(c.zone, c.aspect);
        EXPECT_NEAR(s.lo, c.span.lo, 1e-5f) << c.zone.name << " at " << c.aspect;
        EXPECT_NEAR(s.hi, c.span.hi, 1e-5f) << c.zone.name << " at " << c.aspect;
    }
}

// The same level keeps the board band, and the groups beside it, clear of the interface on
// every shape: the rows only ever take cells from the spawn areas and the edges.
TEST(ScreenZonesTest, NoRowReachesTheBoardOrTheSpawnedGroupsOfTheOuterRows) {
    const LevelFrame frame = LevelFrame::Of({{10, 0, 0, 0}, {12, 0, 4, 0}});
    const float bandLo =
        frame.CameraCenter().y + (play_screen::kBoardMinY - 0.5f) * 2 * frame.HalfHeight();
    const float bandHi =
        frame.CameraCenter().y + (play_screen::kBoardMaxY - 0.5f) * 2 * frame.HalfHeight();
    for (const ScreenShape& shape : kScreenShapes) {
        const ScreenView view = ViewOf(frame, shape.aspect);
        const float bottom = view.center.y - view.halfHeight;
        const float height = 2 * view.halfHeight;
        // The lowest and highest a group at a spawn point reaches: its box is at most the
        // largest group box of the frame.
        const float spawnLo = view.center.y + (play_screen::kSpawnPoints[3].y - 0.5f) * height -
                              play_screen::kGroupMaxHeight * frame.HalfHeight();
        const float spawnHi = view.center.y + (play_screen::kSpawnPoints[0].y - 0.5f) * height +
                              play_screen::kGroupMaxHeight * frame.HalfHeight();
        for (const Zone& zone : screen_zones::kZones) {
            SCOPED_TRACE(std::string(zone.name) + " at " + std::string(shape.name));
            const Span s = screen_zones::ViewportSpan(zone, shape.aspect);
            const float lo = bottom + s.lo * height;
            const float hi = bottom + s.hi * height;
            EXPECT_TRUE(hi <= bandLo || lo >= bandHi);
            if (zone.name != screen_zones::kTutorialBand.name) {
                EXPECT_TRUE(hi <= spawnLo || lo >= spawnHi);
            }
        }
    }
}

TEST(ScreenZonesTest, ARowIsAsTallInTheWorldOnEveryShape) {
    const LevelFrame frame = LevelFrame::Of({{10, 0, 0, 0}, {12, 0, 6, 0}});
    for (const Zone& zone : screen_zones::kZones) {
        const auto worldHeight = [&](float aspect) {
            const Span s = screen_zones::ViewportSpan(zone, aspect);
            return (s.hi - s.lo) * 2 * ViewOf(frame, aspect).halfHeight;
        };
        const float reference = worldHeight(kScreenShapes[0].aspect);
        for (const ScreenShape& shape : kScreenShapes) {
            EXPECT_NEAR(worldHeight(shape.aspect), reference, 1e-4f)
                << zone.name << " at " << shape.name;
        }
    }
}

}  // namespace
