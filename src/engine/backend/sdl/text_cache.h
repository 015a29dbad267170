// TextCache: text shaped, fitted and rasterised by the engine's text layout, one texture per
// distinct string, box and setting, rendered white and tinted by the vertex colour, so a
// colour fade costs no re-render. Strings unused for a while are released; the fonts stay.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/text/font_chain.h"
#include "engine/text/text_box.h"
#include "engine/text/text_settings.h"

namespace engine::sdl {

struct TextKey {
    std::string text;
    int pixelSize = 0;
    int boxWidth = 0, boxHeight = 0;  // pixels
    bool bold = false;
    bool rtl = false;
    int collectionFace = 0;
    text::LineAlign align = text::LineAlign::Center;
    text::FitPolicy fit;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
};

struct TextTexture {
    TexturePtr texture;  // none when the string could not be rendered
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
};

class TextCache {
public:
    // `fontPath`, when given, is tried before the built-in chain of fonts.
    TextCache(SDL_Renderer* renderer, const std::string& fontPath);

    // The texture for a string fitted to a box, rendered on first use; nullptr when there is
    // no font or the string cannot be rendered (logged once).
    const TextTexture* Get(std::string_view text, int pixelSize, int boxWidth, int boxHeight,
                           bool bold, const text::TextSettings& settings, text::LineAlign align,
                           const text::FitPolicy& fit, int64_t frame);
    void Sweep(int64_t frame, int64_t maxIdleFrames);
    // Drops every texture (the renderer lost them); strings render again when next drawn.
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    const text::FontChain& Fonts() const { return fonts; }

private:
    TextTexture Render(const TextKey& key);

    SDL_Renderer* renderer;
    text::FontChain fonts;
    text::ShapedText shaped;  // reused between renders
    text::FittedText fitted;
    text::TextBitmap bitmap;
    std::unordered_map<TextKey, TextTexture, TextKeyHash> entries;
    TextKey probe;  // reused for look-ups so a hit allocates nothing
    uint64_t arrivalsSeen = 0;
};

}  // namespace engine::sdl
