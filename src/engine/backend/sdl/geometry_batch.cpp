// Vertex transformation for the batch. Normals go through the inverse transpose of the
// sprite's matrix, so fringes stay perpendicular to edges under non-uniform scale and mirrors.
#include "engine/backend/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

Uint8 ToByte(float v) {
    // Clamping first keeps the cast in range, and adding a half rounds to nearest: 0.5 becomes
    // 128.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToColor(Rgba c, Rgba tint) {
    return {ToByte(c.r * tint.r), ToByte(c.g * tint.g), ToByte(c.b * tint.b), ToByte(c.a * tint.a)};
}

}  // namespace

void GeometryBatch::Begin(SDL_Renderer* r) {
    renderer = r;
    current = nullptr;
    vertices.clear();
    indices.clear();
    queued = 0;
    drawCalls = 0;
    triangles = 0;
}

void GeometryBatch::Use(SDL_Texture* texture, size_t more) {
    if (texture != current || indices.size() + more > kMaxRunIndices) {
        Flush();
        current = texture;
    }
}

void GeometryBatch::AddMesh(const Sprite& sprite, const Affine& m, Rgba tint,
                            SDL_Texture* texture) {
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f || sprite.indices.empty()) {
        return;  // collapsed to a line or a point: nothing to see
    }
    Use(texture, sprite.indices.size());
    // Inverse transpose for normals; for rotation with uniform scale it only needs rescaling
    // once, otherwise each fringe normal is normalised on its own.
    float n00 = m.d / det, n01 = -m.b / det, n10 = -m.c / det, n11 = m.a / det;
    const float tol = 1e-4f * (std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d));
    const bool conformal = (std::fabs(m.a - m.d) <= tol && std::fabs(m.b + m.c) <= tol) ||
                           (std::fabs(m.a + m.d) <= tol && std::fabs(m.b - m.c) <= tol);
    if (conformal) {
        const float s = std::sqrt(std::fabs(det));
        n00 *= s;
        n01 *= s;
        n10 *= s;
        n11 *= s;
    }
    const int base = static_cast<int>(vertices.size());
    for (const SpriteVertex& v : sprite.vertices) {
        float x = m.a * v.pos.x + m.c * v.pos.y + m.tx;
        float y = m.b * v.pos.x + m.d * v.pos.y + m.ty;
        if (v.feather.x != 0 || v.feather.y != 0) {
            float nx = n00 * v.feather.x + n01 * v.feather.y;
            float ny = n10 * v.feather.x + n11 * v.feather.y;
            if (!conformal) {
                const float len = std::sqrt(nx * nx + ny * ny);
                if (len > 0) {
                    nx /= len;
                    ny /= len;
                }
            }
            x += nx;
            y += ny;
        }
        vertices.push_back({{x, y}, ToColor(v.color, tint), {v.uv.x, v.uv.y}});
    }
    for (uint32_t i : sprite.indices) {
        indices.push_back(base + static_cast<int>(i));
    }
}

void GeometryBatch::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Rgba colour,
                            SDL_Texture* texture) {
    Use(texture, 6);
    const int base = static_cast<int>(vertices.size());
    const SDL_Color c = ToColor(colour, {1, 1, 1, 1});
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(base + i);
    }
}

void GeometryBatch::Flush() {
    if (!indices.empty() && renderer) {
        SDL_RenderGeometry(renderer, current, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        ++drawCalls;
        triangles += static_cast<int>(indices.size()) / 3;
        queued += indices.size();
        if (queued >= kMaxQueuedIndices) {
            SDL_RenderFlush(renderer);  // SDL keeps its vertex store at the largest queue it ran
            queued = 0;
        }
    }
    vertices.clear();
    indices.clear();
}

}  // namespace engine::sdl
