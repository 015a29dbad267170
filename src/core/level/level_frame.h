// How a level is framed on the play screen: the camera size and centre the board gives itself
// from its slots, the view at the reference aspect, and the screen rules every shipped level
// keeps (fixed tiles and solution cells inside the board band, each group's box small enough
// for a spawn point). Pure, so that the level tool checks levels by the game's own framing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/level/grid_coord.h"
#include "core/level/grid_geometry.h"
#include "core/level/level_data.h"

// The grid's default GridSize: columns -50 ... 49, rows -100 ... 99 exist.
inline constexpr int32_t kGridHalfColumns = 50;
inline constexpr int32_t kGridHalfRows = 100;

// Sprite size of a tile in world units (one diamond).
inline constexpr float kTileSpriteWidth = 1.0f;
inline constexpr float kTileSpriteHeight = 1.125f;

constexpr bool IsOnGrid(GridCoord c) {
    return c.x >= -kGridHalfColumns && c.x < kGridHalfColumns && c.y >= -kGridHalfRows &&
           c.y < kGridHalfRows;
}

class LevelFrame {
public:
    // The frame of a level's slots (river slots count); a default frame for no slots.
    static LevelFrame Of(const std::vector<SlotData>& slots);
    // The frame of tiles whose positions span lo ... hi, as the board frames its camera.
    static LevelFrame Around(GridPoint lo, GridPoint hi);

    // Orthographic size: half the view's height in world units.
    float CameraSize() const { return size; }
    GridPoint CameraCenter() const { return center; }
    float HalfWidth() const;
    float HalfHeight() const { return size; }

    // A world point in viewport fractions (0 ... 1 across the view, y up).
    GridPoint ToViewport(GridPoint world) const;
    // The cell's centre lies inside the board band and the cell exists on the grid.
    bool InBoardBand(GridCoord c) const;
    // The box of sprites on these coordinates fits the largest group box of the view.
    bool GroupFits(std::span<const GridCoord> coords) const;
    // Every cell inside the board band, row by row from the bottom, left to right.
    std::vector<GridCoord> BoardCells() const;

private:
    float size = 6.5f;
    GridPoint center{0.0f, -0.5f};
};
