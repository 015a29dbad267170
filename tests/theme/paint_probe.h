// Reading a vector sprite as the renderer fills it: which colour its topmost solid triangle
// gives a point, and where its largest solid triangle lies. Shared by the checks that read
// what a frame draws (the screens' UI, the board's world sprites).
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/sprite.h"

namespace paint_probe {

// `top` with its alpha over an opaque `under`.
inline engine::Rgba Over(engine::Rgba top, engine::Rgba under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1};
}

inline std::string Hex(engine::Rgba c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<unsigned>(std::lround(c.r * 255)),
                  static_cast<unsigned>(std::lround(c.g * 255)),
                  static_cast<unsigned>(std::lround(c.b * 255)));
    return out;
}

// The untinted colour of the topmost solid triangle of `s` at `local` (sprite units), if any;
// the anti-aliasing fringe does not count.
std::optional<engine::Rgba> VertexColourAt(const engine::Sprite& s, engine::Vec2 local);
// The centre of the largest solid triangle of `s` whose colour has at least `minAlpha`, in
// sprite units; none for a sprite without one.
std::optional<engine::Vec2> LargestSolidCentre(const engine::Sprite& s, float minAlpha);

}  // namespace paint_probe
