// Image decoding: real PNG and JPEG bytes decode to RGBA rows top to bottom; garbage, cut-off
// files and headers claiming absurd sizes are refused without a crash.
#include "engine/backend/sdl/image_codec.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/debug.h"

namespace {

enum class Format { Png, Jpeg };
// The halves meet at y = 8, which is also an edge between rows of 8 x 8 JPEG blocks, so no
// brightness block mixes red and blue.
constexpr int kSide = 16;

// A w x h image (16 x 16 unless asked), top half red and bottom half blue (JPEG blocks keep
// the halves apart), encoded by SDL_image.
std::vector<uint8_t> Encode(Format format, int w = kSide, int h = kSide) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px + y * s->pitch + x * 4;
            const bool top = y < h / 2;
            p[0] = top ? 220 : 0;
            p[1] = 0;
            p[2] = top ? 0 : 220;
            p[3] = 255;
        }
    }
    // The process id keeps tests in parallel processes from overwriting each other's file. A
    // second call in one process reuses the name, which works because the bytes are read back
    // before returning.
    const std::string file = testing::TempDir() + std::to_string(::getpid()) +
                             (format == Format::Png ? "codec.png" : "codec.jpg");
    const int rc =
        format == Format::Png ? IMG_SavePNG(s, file.c_str()) : IMG_SaveJPG(s, file.c_str(), 100);
    SDL_FreeSurface(s);
    EXPECT_EQ(rc, 0) << IMG_GetError();
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DecodeImage, PngAndJpegDecodeToRgbaRows) {
    for (Format format : {Format::Png, Format::Jpeg}) {
        // PNG is lossless and must match exactly; JPEG rounds colours even at quality 100.
        const int tolerance = format == Format::Png ? 0 : 40;
        const std::vector<uint8_t> bytes = Encode(format);
        const auto image = engine::DecodeImage(bytes);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, kSide);
        EXPECT_EQ(image->height, kSide);
        ASSERT_EQ(image->rgba.size(), static_cast<size_t>(kSide * kSide * 4));
        EXPECT_NE(image->id, 0u);
        const uint8_t* top = image->rgba.data();
        // The bottom right pixel, at byte (256 - 1) * 4 = 1020. With the first pixel red and this
        // one blue, rows decoded upside down would fail.
        const uint8_t* bottom = image->rgba.data() + (kSide * kSide - 1) * 4;
        EXPECT_NEAR(top[0], 220, tolerance);
        EXPECT_NEAR(top[2], 0, tolerance);
        EXPECT_NEAR(bottom[0], 0, tolerance);
        EXPECT_NEAR(bottom[2], 220, tolerance);
        EXPECT_EQ(top[3], 255);
    }
}

// Overwrites the width and height in a PNG header. They are big-endian and follow the 8-byte
// signature, the chunk length and the chunk type, hence offsets 16 and 20; 100000 is written as 00
// 01 86 A0. `png` needs at least 24 bytes and is a copy, so the caller's bytes stay as they were.
// The header's checksum is not recomputed.
std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    }
    return png;
}

TEST(DecodeImage, BadInputIsRefused) {
    const std::vector<uint8_t> png = Encode(Format::Png);
    const std::vector<uint8_t> jpeg = Encode(Format::Jpeg);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* log;
    };
    // The PNG cut at 40 bytes still holds its 33 bytes of signature and header, so its size can be
    // read and the failure comes later, at the pixels. Eight bytes of JPEG end before a frame
    // header, so no size is found at all.
    const Case cases[] = {
        {"empty", {}, "not a readable PNG or JPEG"},
        {"text",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
         "not a readable PNG or JPEG"},
        {"huge png", WithPngSize(png, 100000, 100000), "refused"},
        {"zero png", WithPngSize(png, 0, 5), "refused"},
        {"cut png", std::vector<uint8_t>(png.begin(), png.begin() + 40), "cannot be decoded"},
        {"cut jpeg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 8),
         "not a readable PNG or JPEG"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier row could satisfy this row's check.
        engine::Debug::ClearCaptured();
        EXPECT_FALSE(engine::DecodeImage(c.bytes).has_value()) << c.label;
        EXPECT_TRUE(engine::Debug::Contains(c.log)) << c.label;
    }
}

// A restart marker after the start of `jpeg`, and a small decoy frame where a walk that took
// the two bytes after that marker for a segment length would land (about 64 KiB on).
std::vector<uint8_t> BehindRestartMarker(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> out{0xFF, 0xD8, 0xFF, 0xD0};
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    // Reads the original's first marker as if it were a length. A JPEG that goes on with FF E0
    // gives 0xFFE0 = 65504, which puts the decoy at 65508.
    const size_t decoyAt = 4 + ((size_t{out[4]} << 8) | out[5]);
    // The real image ends at jpeg.size() + 2; if that lay past `decoyAt`, the resize below would
    // cut it instead of padding with zeros.
    EXPECT_LT(jpeg.size() + 2, decoyAt);
    out.resize(decoyAt, 0);
    const std::vector<uint8_t> decoy{0xFF, 0xC0, 0, 17, 8,    0, 8, 0,    8, 3,
                                     1,    0x22, 0, 2,  0x11, 1, 3, 0x11, 1};
    out.insert(out.end(), decoy.begin(), decoy.end());
    return out;
}

TEST(DecodeImage, TheSizeBehindARestartMarkerIsTheOneCheckedAndDecoded) {
    // Each refused case is over the limit on one side, 1100 against 1024, so width and height are
    // both shown to be checked.
    const engine::TextureLimits limits{1024, 1024};
    const struct {
        int w, h;
        const char* refusal;  // empty: decodes at w x h
    } cases[] = {
        {kSide, kSide, ""},
        {1100, 16, "image of 1100x16 pixels refused: it is over 1024x1024"},
        {16, 1100, "image of 16x1100 pixels refused: it is over 1024x1024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::vector<uint8_t> bytes = BehindRestartMarker(Encode(Format::Jpeg, c.w, c.h));
        std::string error;
        const auto image = engine::DecodeImage(bytes, limits, error);
        if (std::string(c.refusal).empty()) {
            ASSERT_TRUE(image.has_value()) << error;
            EXPECT_EQ(image->width, c.w);
            EXPECT_EQ(image->height, c.h);
        } else {
            EXPECT_FALSE(image.has_value());
            EXPECT_EQ(error, c.refusal);
        }
    }
}

}  // namespace
