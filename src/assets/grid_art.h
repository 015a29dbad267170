// The grid cell's art: the free face, the occupied face, the outline, the hint marker and the
// water that shows through a river cell's invisible face. Face, outline and the hint marker's
// parts are white and take their colours from their renderers (the marker the hinted group's,
// its plate the theme's background); the water carries its own colour, chosen to read on both
// the light and the dark base. Built once for the whole grid, never per cell.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

struct GridArt {
    engine::SpritePtr face;      // a free cell's face: the whole diamond, so neighbours meet
    engine::SpritePtr snapFace;  // an occupied cell's face: inset, so placed pieces stay apart
    engine::SpritePtr outline;   // a thin inner edge; neighbouring edges add up to one line
    // Where a hinted tile belongs: a solid plate under a ring diamond with one, two or three
    // dots, the dots telling apart the hinted groups of one colour.
    engine::SpritePtr hintPlate;
    std::shared_ptr<const std::vector<engine::SpritePtr>> hintMarks;
    // The same with the tile mark of a colour inside, for each mark in turn.
    std::shared_ptr<const std::vector<engine::SpritePtr>> hintSymbolMarks;
    engine::SpritePtr water;  // under the face: covered on a free cell, seen on a river cell
};

// The sorting layer of every cell renderer: below the tiles' layers.
inline constexpr std::string_view kGridSortingLayer = "Grid";
// The hint markers' layer: above the resting tiles, so a hint shows on a cell another group
// covers, and below a carried group.
inline constexpr std::string_view kHintSortingLayer = "Hint";
// The outline's alpha, kept through every theme change: a quiet board under bright tiles.
inline constexpr float kGridOutlineAlpha = 0.32f;

// `cellWidth` x `cellHeight` is the diamond of one cell (1 x 1.125 with the default grid).
GridArt MakeGridArt(float cellWidth, float cellHeight);
