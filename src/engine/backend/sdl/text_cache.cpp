// Text rendering. One font object per face is resized on a cache miss only; hits are a hash
// look-up with a reused key. Failures are cached as empty entries so they are logged once.
#include "engine/backend/sdl/text_cache.h"

#include <array>
#include <filesystem>
#include <functional>

#include "engine/debug.h"

namespace engine::sdl {
namespace {

constexpr std::array<const char*, 4> kFontDirs = {
    "/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/",
    "/usr/local/share/fonts/"};
// Only a starting size: Render sets the wanted size before it draws any string.
constexpr int kOpenSize = 32;

// A missing file gives an empty handle without a log entry, so the constructor can probe several
// folders quietly. The error_code overload keeps a file system error from throwing.
FontPtr OpenFont(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        return nullptr;
    }
    return FontPtr(TTF_OpenFont(path.c_str(), kOpenSize));
}

}  // namespace

// Mixes in each field that operator== compares. Bold adds 0 or 2 and align 0, 4 or 8, so their six
// combinations stay distinct: bold and right-aligned gives 10.
size_t TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.pixelSize));
    mix(static_cast<size_t>(k.wrapWidth));
    mix(static_cast<size_t>(k.bold) * 2 + static_cast<size_t>(k.align) * 4);
    return h;
}

TextCache::TextCache(SDL_Renderer* r, const std::string& fontPath) : renderer(r) {
    if (!fontPath.empty()) {
        regular = OpenFont(fontPath);
        if (!regular) {
            Debug::LogWarning("SdlBackend:: font " + fontPath +
                              " cannot be opened; using DejaVu Sans");
        }
    }
    for (const char* dir : kFontDirs) {
        // Skips the folders once a face is open. With a font from `fontPath`, `bold` therefore
        // stays empty, and bold text is that same face with the bold style, not DejaVu Bold.
        if (regular) {
            break;
        }
        regular = OpenFont(std::string(dir) + "DejaVuSans.ttf");
        if (regular) {
            bold = OpenFont(std::string(dir) + "DejaVuSans-Bold.ttf");
        }
    }
    if (!regular) {
        Debug::LogError("SdlBackend:: no font found (DejaVuSans.ttf); text is not drawn");
    }
}

// The returned pointer refers into the map. Adding other strings does not move it, but Sweep or
// Clear may destroy it, so it should not be kept across either.
const TextTexture* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, bool isBold,
                                  TextAlign align, int64_t frame) {
    if (!regular || text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    probe.text.assign(text);
    probe.pixelSize = pixelSize;
    // Negative widths become 0, so -5 and 0 share one entry and Render's cast to Uint32 cannot
    // turn them into a huge width.
    probe.wrapWidth = std::max(wrapWidth, 0);
    probe.bold = isBold;
    probe.align = align;
    auto it = entries.find(probe);
    if (it == entries.end()) {
        it = entries.emplace(probe, Render(probe)).first;
    }
    // Failed entries are stamped too: a string that cannot be rendered stays cached while it is
    // still asked for, and its warning is not repeated.
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

// The font objects are shared by all strings, so style, size and alignment are set on each call;
// otherwise the settings of the previous string would carry over.
TextTexture TextCache::Render(const TextKey& key) {
    TextTexture out;
    TTF_Font* font = key.bold && bold ? bold.get() : regular.get();
    TTF_SetFontStyle(font, key.bold && !bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontSize(font, key.pixelSize);
    TTF_SetFontWrappedAlign(font, key.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                      static_cast<Uint32>(key.wrapWidth)));
    if (!surface) {
        Debug::LogWarning("SdlBackend:: text cannot be rendered: " + key.text + " (" +
                          TTF_GetError() + ")");
        return out;
    }
    out.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!out.texture) {
        Debug::LogWarning(std::string("SdlBackend:: text texture cannot be created: ") +
                          SDL_GetError());
        return out;
    }
    SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    out.width = surface->w;
    out.height = surface->h;
    return out;
}

// An entry goes only when its idle time exceeds the limit: with a limit of 60 and last use in
// frame 100, it survives frame 160 and goes in 161. Swept failures are tried, and logged, again if
// the string comes back.
void TextCache::Sweep(int64_t frame, int64_t maxIdleFrames) {
    std::erase_if(entries,
                  [&](const auto& kv) { return frame - kv.second.lastUsed > maxIdleFrames; });
}

}  // namespace engine::sdl
