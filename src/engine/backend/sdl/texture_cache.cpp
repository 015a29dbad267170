// Texture uploads. An entry is reused only while it still belongs to the same image object,
// so a recycled id or address can never show stale pixels.
#include "engine/backend/sdl/texture_cache.h"

#include <string>

#include "engine/debug.h"

namespace engine::sdl {
namespace {
bool SameOwner(const std::weak_ptr<const TextureData>& a,
               const std::shared_ptr<const TextureData>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

SDL_Texture* TextureCache::Get(const std::shared_ptr<const TextureData>& data, int64_t frame) {
    if (!data) {
        return nullptr;
    }
    auto it = entries.find(data->id);
    if (it != entries.end() && SameOwner(it->second.source, data)) {
        it->second.lastUsed = frame;
        return it->second.texture.get();
    }
    Entry entry;
    entry.source = data;
    entry.lastUsed = frame;
    const size_t expected =
        static_cast<size_t>(data->width) * static_cast<size_t>(data->height) * 4;
    if (data->width > 0 && data->height > 0 && data->rgba.size() == expected) {
        entry.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, data->width, data->height));
        if (entry.texture) {
            SDL_UpdateTexture(entry.texture.get(), nullptr, data->rgba.data(), data->width * 4);
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            Debug::LogWarning(std::string("SdlBackend:: texture cannot be created: ") +
                              SDL_GetError());
        }
    } else {
        Debug::LogWarning("SdlBackend:: texture data does not match its size");
    }
    // A failed upload is remembered too, so it is logged once and not retried every frame.
    SDL_Texture* raw = entry.texture.get();
    entries.insert_or_assign(data->id, std::move(entry));
    return raw;
}

void TextureCache::Sweep(int64_t frame, int64_t maxIdleFrames) {
    std::erase_if(entries, [&](const auto& kv) {
        return kv.second.source.expired() || frame - kv.second.lastUsed > maxIdleFrames;
    });
}

}  // namespace engine::sdl
