// Reading frames back through the PNG the backend writes, so the screenshot path is checked
// by every drawing test as well.
#include "frame_capture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quillory_test {

// The size and pixels are replaced only after every step has worked, so a failed call leaves the
// previous capture in place. The file is named after the running test, which keeps tests in
// parallel processes apart; a second capture in the same test can reuse the name because the file
// is deleted after loading.
bool FrameCapture::Take(engine::Engine& engine, engine::SdlBackend& backend) {
    // Null when no test is running, in which case the plain name "frame" is used.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        test ? std::string(test->test_suite_name()) + "_" + test->name() : "frame";
    std::string safe;
    for (char c : name) {
        // Parameterised tests have slashes in their names, which would otherwise be taken as
        // directories. The cast is needed because isalnum is undefined for negative char values.
        safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("quillory_" + safe + ".png");
    backend.Render(engine);
    if (!backend.Screenshot(engine, file)) {
        return false;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.string().c_str()),
                                                                SDL_FreeSurface);
    // Removed before the null check, so the file also goes when loading fails.
    std::filesystem::remove(file);
    if (!loaded) {
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on every machine, which At and AlphaAt
    // rely on.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> conv(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!conv) {
        return false;
    }
    w = conv->w;
    h = conv->h;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Copied row by row because a surface's pitch may be larger than w * 4; `rgba` has no
        // padding.
        std::memcpy(
            rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4,
            static_cast<const uint8_t*>(conv->pixels) + static_cast<ptrdiff_t>(y) * conv->pitch,
            static_cast<size_t>(w) * 4);
    }
    return true;
}

// Flips the y-up coordinate into a stored row: with h = 960, yUp 0 is row 959. A point outside the
// picture gives -1 in each channel, a value no real pixel has.
Pixel FrameCapture::At(int x, int yUp) const {
    const int row = h - 1 - yUp;
    if (x < 0 || x >= w || row < 0 || row >= h) {
        return {-1, -1, -1};
    }
    const uint8_t* p =
        rgba.data() +
        (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2]};
}

int FrameCapture::AlphaAt(int x, int yUp) const {
    const int row = h - 1 - yUp;
    if (x < 0 || x >= w || row < 0 || row >= h) {
        return -1;
    }
    return rgba[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                3];
}

// x1 and y1 are exclusive, so 70 to 470 covers 400 columns.
int FrameCapture::CountDifferent(int x0, int y0, int x1, int y1, Pixel bg, int tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += Near(At(x, y), bg, tolerance) ? 0 : 1;
        }
    }
    return n;
}

// Each channel is compared on its own, so all three may be off by the full tolerance at once.
bool Near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Adding 0.5 before the cast rounds to the nearest step: 0.3 gives 76.5 and becomes 77. Alpha is
// dropped.
Pixel ToPixel(engine::Rgba c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

}  // namespace quillory_test
