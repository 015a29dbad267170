/*
 * Scans a sprite's index list three at a time, skipping triangles that touch the fringe: backwards
 * to find the paint on top, forwards to find the biggest face.
 */
#include "theme/paint_probe.h"

namespace paint_probe {
namespace {

// The three cross products must not mix signs, so either winding works and a point on an edge (a
// zero) counts as inside.
bool InTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const auto side = [](engine::Vec2 o, engine::Vec2 u, engine::Vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool IsFringe(const engine::Sprite& s, uint32_t i) {
    return s.vertices[i].feather.x != 0 || s.vertices[i].feather.y != 0;
}

}  // namespace

std::optional<engine::Rgba> VertexColourAt(const engine::Sprite& s, engine::Vec2 local) {
    // Later triangles paint over earlier ones, so the first hit from the end wins. With 6 indices,
    // t = 6 reads 3 to 5, t = 3 reads 0 to 2, and t = 0 stops before the unsigned subtraction
    // wraps.
    for (size_t t = s.indices.size(); t >= 3; t -= 3) {
        const uint32_t i0 = s.indices[t - 3], i1 = s.indices[t - 2], i2 = s.indices[t - 1];
        if (IsFringe(s, i0) || IsFringe(s, i1) || IsFringe(s, i2) ||
            !InTriangle(local, s.vertices[i0].pos, s.vertices[i1].pos, s.vertices[i2].pos)) {
            continue;
        }
        // The first corner's colour stands for the whole triangle; nothing is interpolated.
        return s.vertices[i0].color;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> LargestSolidCentre(const engine::Sprite& s, float minAlpha) {
    // Below any area, so even a zero-area triangle can be taken.
    float best = -1;
    std::optional<engine::Vec2> at;
    for (size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        const uint32_t i0 = s.indices[t], i1 = s.indices[t + 1], i2 = s.indices[t + 2];
        if (IsFringe(s, i0) || IsFringe(s, i1) || IsFringe(s, i2) ||
            s.vertices[i0].color.a < minAlpha) {
            continue;
        }
        const engine::Vec2 a = s.vertices[i0].pos, b = s.vertices[i1].pos, c = s.vertices[i2].pos;
        // Twice the area, which ranks the same; on a tie the earlier triangle stays.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (area > best) {
            best = area;
            at = engine::Vec2{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        }
    }
    return at;
}

}  // namespace paint_probe
