// TextCache: DejaVu Sans through SDL_ttf, one texture per distinct string and layout, rendered
// white and tinted by the vertex colour, so a colour fade costs no re-render. Strings unused for
// a while are released.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine::sdl {

enum class TextAlign { Left, Center, Right };

struct TextKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 breaks at newlines only
    bool bold = false;
    TextAlign align = TextAlign::Center;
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
    // Opens the fonts: `fontPath` first when given, then the usual DejaVu locations.
    TextCache(SDL_Renderer* renderer, const std::string& fontPath);

    // The texture for a string, rendered on first use; nullptr when there is no font or the
    // string cannot be rendered (logged once).
    const TextTexture* Get(std::string_view text, int pixelSize, int wrapWidth, bool bold,
                           TextAlign align, int64_t frame);
    void Sweep(int64_t frame, int64_t maxIdleFrames);
    // Drops every texture (the renderer lost them); strings render again when next drawn.
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }

private:
    TextTexture Render(const TextKey& key);

    SDL_Renderer* renderer;
    FontPtr regular;
    FontPtr bold;  // none: the regular face with the bold style
    std::unordered_map<TextKey, TextTexture, TextKeyHash> entries;
    TextKey probe;  // reused for look-ups so a hit allocates nothing
};

}  // namespace engine::sdl
