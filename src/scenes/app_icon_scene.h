// The program's icon as a scene of the game's own art: four tiles of the diamond lattice on
// an ink plate, the start and the end in paper with their icons, a blue and a green tile
// linking them, as in the dark theme. Square; the camera's ground is clear, so a backend
// that keeps alpha draws it on nothing at any size.
#pragma once

#include "engine/math.h"

namespace scenes {

// Builds the icon's camera and objects into the current engine.
void BuildAppIconScene();

// Where the parts land, in viewport units (0 ... 1, y up), for checks of a drawn icon.
inline constexpr engine::Vec2 kAppIconLinkTile{0.5f, 0.7f};  // inside the upper (blue) tile
inline constexpr engine::Vec2 kAppIconCorner{0.01f, 0.01f};  // outside the rounded plate

}  // namespace scenes
