// The grid cell's art: the free face, the occupied face, the outline, the hint marker and the
// water that shows through a river cell's invisible face. Face and outline are white and take
// the theme's colours from their renderers; water and hint carry their own colours, chosen to
// read on both the light and the dark base. Built once for the whole grid, never per cell.
#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/sprite.h"

struct GridArt {
    engine::SpritePtr face;      // a free cell's face: the whole diamond, so neighbours meet
    engine::SpritePtr snapFace;  // an occupied cell's face: inset, so placed pieces stay apart
    engine::SpritePtr outline;   // a thin inner edge; neighbouring edges add up to one line
    engine::SpritePtr hint;      // a ring diamond with a dot, where a hinted tile belongs
    engine::SpritePtr water;     // under the face: covered on a free cell, seen on a river cell
};

// The sorting layer of every cell renderer: below the tiles' layers.
inline constexpr std::string_view kGridSortingLayer = "Grid";
// The outline's alpha, kept through every theme change: a quiet board under bright tiles.
inline constexpr float kGridOutlineAlpha = 0.32f;

// `cellWidth` x `cellHeight` is the diamond of one cell (1 x 1.125 with the default grid).
GridArt MakeGridArt(float cellWidth, float cellHeight);
