// Test helper: draws a frame through the off-screen backend, writes it as PNG and reads the
// pixels back, addressed like the engine's screen (origin bottom-left, y up).
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/math.h"

namespace quillory_test {

struct Pixel {
    int r = 0, g = 0, b = 0;
};
inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class FrameCapture {
public:
    // Renders, saves to a temporary PNG and loads it; false when any step fails.
    bool Take(engine::Engine& engine, engine::SdlBackend& backend);
    int width() const { return w; }
    int height() const { return h; }
    Pixel At(int x, int yUp) const;
    // 0 ... 255; 255 everywhere unless the backend keeps an alpha channel.
    int AlphaAt(int x, int yUp) const;
    // Pixels in the screen rectangle that differ from `bg` by more than `tolerance`.
    int CountDifferent(int x0, int y0, int x1, int y1, Pixel bg, int tolerance) const;

private:
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom
};

bool Near(Pixel a, Pixel b, int tolerance = 3);
Pixel ToPixel(engine::Rgba c);

}  // namespace quillory_test
