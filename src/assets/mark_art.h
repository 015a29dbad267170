// The tile marks: one small symbol per palette colour (purple, red, orange, yellow, green,
// blue, sky blue, in that order), so that a group's colour is never the only thing that tells it
// apart. Each symbol is a different outline — star, square, ring, disc, triangle, plus, cross —
// so they differ even in grey. White, coloured by their renderers, built once per template.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/shapes.h"
#include "engine/sprite.h"

namespace mark_art {

inline constexpr int kMarkCount = 7;

// Adds mark `index` (0 ... kMarkCount - 1; others add nothing), `size` across, centred at `at`.
void AddMark(engine::SpriteBuilder& b, int index, engine::Vec2 at, float size);

// The marks as tile icons, in mark order.
std::vector<engine::SpritePtr> MakeTileMarks();

}  // namespace mark_art
