// ArtCache: layered vector art at rest drawn from a texture. An untextured sprite of many
// triangles (UI or world) drawn without rotation or shear is rendered once, at its exact pixel
// scale and sub-pixel phase, into a texture of its own; later frames draw it as one quad
// landing texel-on-pixel, so the picture is the mesh's while a frame sends two triangles.
// Art whose scale or phase changes (a pop-in, a slide) has a new key every frame and keeps
// drawing as a mesh: a key is baked only once it was also seen in the frame before.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/affine.h"
#include "engine/backend/sdl/geometry_batch.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine::sdl {

class ArtCache {
public:
    // Fewer triangles than this cost less as a mesh than as a texture switch.
    static constexpr size_t kMinTriangles = 48;
    static constexpr size_t kDefaultMaxBytes = size_t{16} << 20;
    // Bakes in one frame; more wait for the next, so a screen coming to rest stays smooth.
    static constexpr size_t kMaxBakesPerFrame = 4;

    explicit ArtCache(SDL_Renderer* renderer, size_t maxBytes = kDefaultMaxBytes);

    // Starts a frame: the keys seen in the last one become the ones that may be baked.
    void BeginFrame(int64_t frame);
    // Draws an untextured sprite (sprite units to renderer pixels, y down) through `batch`:
    // from its baked texture when one exists, else as its mesh; art drawn the same way in the
    // last frame too is put down for baking.
    void Draw(const Sprite& sprite, const Affine& toPixels, Rgba tint, GeometryBatch& batch);
    // Bakes what this frame put down, once its drawing is flushed: switching targets in the
    // middle of a frame splits the frame's work on tiled and software GL, and the read-back
    // waits for what is drawn so far. The target and its state are restored.
    void BakePending(GeometryBatch& batch);
    // Releases textures unused for `maxIdleFrames`.
    void Sweep(int64_t frame, int64_t maxIdleFrames);
    // Drops every bake (the renderer lost its textures).
    void Clear();

    size_t Size() const { return entries.size(); }
    size_t Bytes() const { return bytes; }

private:
    // Sprite ids are never reused and a sprite's mesh never changes after it is built, so the
    // id stands for the mesh. The scale and the origin's sub-pixel phase are kept exactly (as
    // float bits): rasterisers snap vertices to a coarse sub-pixel grid, so a bake a fraction
    // of a pixel off would move edge pixels. Art at rest repeats its matrix bit for bit.
    struct Key {
        uint64_t sprite = 0;
        uint32_t scaleX = 0, scaleY = 0;
        uint32_t phaseX = 0, phaseY = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        int originX = 0, originY = 0;  // whole pixels from the texture's corner to the origin
        int64_t lastUsed = 0;
        size_t Bytes() const {
            return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        }
    };
    struct Placement {
        Key key;
        int pixelX = 0, pixelY = 0;    // the origin's whole pixel on the target
        float phaseX = 0, phaseY = 0;  // and where in it the origin lies
    };

    bool Place(const Sprite& sprite, const Affine& m, Placement& out) const;
    struct PendingBake {
        const Sprite* sprite;  // drawn this frame, so alive until its end
        Affine toPixels;
        Placement place;
    };

    void Bake(const Sprite& sprite, const Affine& m, const Placement& place, GeometryBatch& batch);
    bool Render(const Sprite& sprite, const Affine& m, const Placement& place, Entry& entry,
                GeometryBatch& batch);
    bool MakeRoom(size_t needed);
    bool SeenBefore(const Key& key) const;

    SDL_Renderer* renderer;
    size_t maxBytes;
    size_t bytes = 0;
    bool canBake = true;
    int maxSide = 0;
    int64_t frame = 0;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<Key> seenNow, seenLast;  // unbaked keys drawn this frame and the one before
    std::vector<PendingBake> pending;    // emptied by the end of every frame
    std::vector<uint8_t> pixels;         // read-back buffer, reused by every bake
};

}  // namespace engine::sdl
