// Sprite: a named vector shape (a coloured triangle mesh in sprite units) or a decoded
// texture, with a size in world units at scale 1. The mesh is built once when the art is
// made; bounds are the same headless and on screen. Vertices with a non-zero `feather`
// direction form the anti-aliasing fringe: the renderer pushes them outward by one pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct SpriteVertex {
    Vec2 pos;      // sprite units, pivot at (0, 0)
    Rgba color;    // multiplied with the renderer's colour
    Vec2 feather;  // outward unit direction for fringe vertices, zero otherwise
    Vec2 uv;       // texture coordinates when the sprite has a texture
};

struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
    uint64_t id = 0;
};

struct Sprite {
    std::string name;
    Vec2 size{1, 1};  // width and height of the bounds, centred on the pivot
    // How far the mesh reaches from the pivot on each axis (zero: use half the size).
    Vec2 reach{0, 0};
    std::vector<SpriteVertex> vertices;
    std::vector<uint32_t> indices;               // triangles
    std::shared_ptr<const TextureData> texture;  // optional
    uint64_t id = 0;                             // unique per sprite, for backend caches
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A fresh id for a sprite or texture (backends cache their tessellation by it).
uint64_t NextSpriteId();

}  // namespace engine
