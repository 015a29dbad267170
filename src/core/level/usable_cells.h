// Where a player can put a tile: the view a level gets on each supported screen shape, the
// on-screen test with its margin, the interface's reserved zones, and the cells a released
// group may stay on. A group whose tiles would not all rest on screen clear of every zone goes
// back to its spawn point, so these are the cells the game accepts and the cells the level
// tool proves levels on. Pure, shared by both.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/level/grid_coord.h"
#include "core/level/grid_geometry.h"
#include "core/level/level_frame.h"

// A screen shape as width / height.
struct ScreenShape {
    std::string_view name;
    float aspect = 0;
};

// Phones from 9:16 to 9:21, and tablets at 3:4. A window wider than 3:4 shows the game at 3:4
// with bands beside it.
inline constexpr std::array<ScreenShape, 4> kScreenShapes = {{
    {"9:16", 9.0f / 16.0f},
    {"9:19.5", 9.0f / 19.5f},
    {"9:21", 9.0f / 21.0f},
    {"3:4", 3.0f / 4.0f},
}};
inline constexpr float kWidestShownAspect = 3.0f / 4.0f;
inline constexpr float kNarrowestSupportedAspect = kScreenShapes[2].aspect;

// Every tile a player can use keeps this share of the screen's short side from its edges.
inline constexpr float kScreenMarginShare = 0.02f;

// The aspect the game is drawn at in a window of `windowAspect`: at most 3:4. A zero or
// negative aspect (no window yet) gives the reference shape.
float ShownAspect(float windowAspect);
// The supported shape a screen of `aspect` is held to: 9:21 ... 3:4. A screen outside that
// range (a narrower window, a safe area cut by side or top insets) shows more than the nearest
// supported shape, and groups may rest only where they could on that shape, so no screen ever
// offers a cell the levels were not checked on.
float SupportedAspect(float aspect);

// The part of the world a level shows on one screen shape.
struct ScreenView {
    GridPoint center;
    float halfWidth = 0;
    float halfHeight = 0;  // the camera's orthographic size

    // The box lo ... hi lies on screen with the margin on every side.
    bool BoxOnScreen(GridPoint lo, GridPoint hi) const;
    // A tile's box centred on `position` lies on screen with the margin.
    bool TileOnScreen(GridPoint position) const;
    // A tile's box centred on `position` reaches into none of the reserved zones, laid out on
    // a safe area of this view's shape.
    bool TileClearOfZones(GridPoint position) const;
    // Both: a tile may rest there.
    bool TileRests(GridPoint position) const {
        return TileOnScreen(position) && TileClearOfZones(position);
    }
};

// Half the view's height (the camera's orthographic size) for a level framed at `cameraSize` on
// a screen of `aspect`: a screen narrower than the reference shows more height, so the width
// stays the reference width.
float ShownHalfHeight(float cameraSize, float aspect);

// The view of a level on a screen of `aspect` (clamped by SupportedAspect). At the reference
// shape and wider it is the level's own frame; a narrower screen keeps the reference width and
// shows more height, so the board and the spawn points never come closer to the side edges.
ScreenView ViewOf(const LevelFrame& frame, float aspect);

// A cell a released group may stay on: it exists on the grid and a tile snapped on it (at the
// cell's centre) lies wholly on screen, clear of every reserved zone.
bool IsUsableCell(const ScreenView& view, GridCoord c);

// The usable cells of one view, row by row from the bottom, left to right.
std::vector<GridCoord> UsableCells(const ScreenView& view);

// The cells usable on every supported shape: where a level must be solvable.
std::vector<GridCoord> CellsUsableOnEveryShape(const LevelFrame& frame);
// The cells usable on at least one supported shape: where its solutions are counted.
std::vector<GridCoord> CellsUsableOnSomeShape(const LevelFrame& frame);
