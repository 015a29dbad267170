// TextureCache: GPU (or software) copies of decoded images, uploaded once per texture id and
// dropped when the image is gone or has not been drawn for a while.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/sprite.h"

namespace engine::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    // The texture for `data` (uploaded on first use), or nullptr when it cannot be made.
    SDL_Texture* Get(const std::shared_ptr<const TextureData>& data, int64_t frame);
    // Releases textures unused for `maxIdleFrames` or whose image no longer exists.
    void Sweep(int64_t frame, int64_t maxIdleFrames);
    // Drops every texture (the renderer lost them); images upload again when next drawn.
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }

private:
    struct Entry {
        TexturePtr texture;
        std::weak_ptr<const TextureData> source;
        int64_t lastUsed = 0;
    };
    SDL_Renderer* renderer;
    std::unordered_map<uint64_t, Entry> entries;
};

}  // namespace engine::sdl
