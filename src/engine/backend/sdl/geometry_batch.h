// GeometryBatch: collects triangles in renderer pixels and hands them to SDL_RenderGeometry,
// one call per run of the same texture. The vertex and index buffers are reused frame after
// frame; fringe vertices are pushed out by one pixel here, where the pixel size is known.
// A run is handed over once it holds a few thousand indices, and SDL's own queue is run as
// often: a board of thousands of cells drawn at once would otherwise grow both stores to the
// whole board, and keep that much for the rest of the run.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

#include "engine/affine.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine::sdl {

class GeometryBatch {
public:
    // Indices a run holds before it is handed to SDL, and that SDL queues before it runs them.
    static constexpr size_t kMaxRunIndices = 3072;
    static constexpr size_t kMaxQueuedIndices = 3072;

    void Begin(SDL_Renderer* renderer);
    // A sprite's mesh; `toPixels` maps sprite units to renderer pixels (y down).
    void AddMesh(const Sprite& sprite, const Affine& toPixels, Rgba tint, SDL_Texture* texture);
    // A quad given by its corners in renderer pixels, in order around the quad.
    void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Rgba colour, SDL_Texture* texture);
    void Flush();

    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }

private:
    // Hands over the run when it changes texture, or when `more` indices would overfill it.
    void Use(SDL_Texture* texture, size_t more);

    SDL_Renderer* renderer = nullptr;
    SDL_Texture* current = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    size_t queued = 0;  // indices handed to SDL since its queue last ran
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine::sdl
