// Text rendering. Hits are a hash look-up with a reused key; a miss shapes, fits and
// rasterises the string. Failures are cached as empty entries so they are logged once.
#include "engine/backend/sdl/text_cache.h"

#include <functional>

#include "engine/debug.h"

namespace engine::sdl {

size_t TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.pixelSize));
    mix(static_cast<size_t>(k.boxWidth));
    mix(static_cast<size_t>(k.boxHeight));
    // The small settings are packed into one number: bold, left to right, align value 1, wrap on,
    // 2 lines and face 0 give 2 + 8 + 32 + 128 = 170. Large values may overlap (128 lines reach
    // the face's 8192), which costs only a collision, since TextKey's equality decides the match.
    mix(static_cast<size_t>(k.bold) * 2 + static_cast<size_t>(k.rtl) * 4 +
        static_cast<size_t>(k.align) * 8 + static_cast<size_t>(k.fit.wrap) * 32 +
        static_cast<size_t>(k.fit.maxLines) * 64 + static_cast<size_t>(k.collectionFace) * 8192);
    return h;
}

TextCache::TextCache(SDL_Renderer* r, const std::string& fontPath) : renderer(r) {
    if (!fontPath.empty()) {
        fonts.SetPrimary(fontPath);
    }
}

const TextTexture* TextCache::Get(std::string_view text, int pixelSize, int boxWidth, int boxHeight,
                                  bool isBold, const text::TextSettings& settings,
                                  text::LineAlign align, const text::FitPolicy& fit,
                                  int64_t frame) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    // The count is stored before rendering, so a font that arrives later is noticed by the next
    // Get. Clearing also ends the life of pointers returned earlier.
    if (fonts.Arrivals() != arrivalsSeen) {
        arrivalsSeen = fonts.Arrivals();
        entries.clear();  // drawn before a font they needed arrived
    }
    probe.text.assign(text);
    probe.pixelSize = pixelSize;
    // Sizes below one are raised to one, so boxes 0 and 1 pixel wide share an entry and fitting
    // never sees an empty box.
    probe.boxWidth = std::max(boxWidth, 1);
    probe.boxHeight = std::max(boxHeight, 1);
    probe.bold = isBold;
    probe.rtl = settings.RightToLeft();
    probe.collectionFace = settings.CollectionFace();
    probe.align = align;
    probe.fit = fit;
    auto it = entries.find(probe);
    if (it == entries.end()) {
        // The entry is stored even without a texture. Map nodes do not move on a rehash, so the
        // returned pointer lasts until its entry is erased.
        it = entries.emplace(probe, Render(probe)).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

TextTexture TextCache::Render(const TextKey& key) {
    TextTexture out;
    // The chain is shared by all strings, so the face is set before each shaping; otherwise the
    // previous string's choice would carry over.
    fonts.SetCollectionFace(key.collectionFace);
    text::Shape(fonts, key.text, key.bold, key.rtl, shaped);
    if (shaped.items.empty()) {
        return out;  // no font at all (logged by the chain) or only spaces and newlines
    }
    text::Fit(shaped, static_cast<float>(key.pixelSize), static_cast<float>(key.boxWidth),
              static_cast<float>(key.boxHeight), key.fit, fitted);
    text::Rasterise(fonts, shaped, fitted, key.align, bitmap);
    // The surface borrows the bitmap's pixels rather than copying them, at 4 bytes a pixel (a row
    // of 100 pixels is 400 bytes). The bitmap must stay untouched until the texture has been
    // created from it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width,
                                                          bitmap.height, 32, bitmap.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Debug::LogWarning("SdlBackend:: text cannot be rendered: " + key.text + " (" +
                          SDL_GetError() + ")");
        return out;
    }
    out.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!out.texture) {
        Debug::LogWarning(std::string("SdlBackend:: text texture cannot be created: ") +
                          SDL_GetError());
        return out;
    }
    SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    out.width = bitmap.width;
    out.height = bitmap.height;
    return out;
}

void TextCache::Sweep(int64_t frame, int64_t maxIdleFrames) {
    // The limit itself is still kept: with lastUsed 100 and maxIdleFrames 60, an entry survives
    // frame 160 and goes at 161.
    std::erase_if(entries,
                  [&](const auto& kv) { return frame - kv.second.lastUsed > maxIdleFrames; });
}

}  // namespace engine::sdl
