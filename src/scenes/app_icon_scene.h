// The program's icon as a scene of the game's own art: four tiles of the diamond lattice on
// an ink plate, the start and the end in paper with their icons, a blue and a green tile
// linking them, as in the dark theme. Square; the camera's ground is clear, so a backend
// that keeps alpha draws the rounded icon on nothing at any size. The full-bleed icon (a
// web app's "maskable" one) fills the square with ink, since the phone cuts its own shape
// out of it; the lattice keeps inside the middle circle every such shape leaves whole.
#pragma once

#include "engine/math.h"

namespace scenes {

enum class AppIconShape { Rounded, FullBleed };

// Builds the icon's camera and objects into the current engine.
void BuildAppIconScene(AppIconShape shape = AppIconShape::Rounded);

// Where the parts land, in viewport units (0 ... 1, y up), for checks of a drawn icon.
inline constexpr engine::Vec2 kAppIconLinkTile{0.5f, 0.7f};  // inside the upper (blue) tile
inline constexpr engine::Vec2 kAppIconCorner{0.01f, 0.01f};  // outside the rounded plate
// The radius, in parts of the icon's side, that a full-bleed icon's art keeps within: the
// circle a phone's mask never cuts into.
inline constexpr float kAppIconSafeRadius = 0.4f;

}  // namespace scenes
