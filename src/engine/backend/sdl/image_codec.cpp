// Image decoding. The header peek reads only the dimensions (PNG IHDR, JPEG SOF) to refuse
// absurd sizes before SDL_image allocates; the pixels themselves are SDL_image's work.
#include "engine/backend/sdl/image_codec.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/debug.h"

namespace engine {
namespace {

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t Be16(const uint8_t* p) {
    return (uint32_t{p[0]} << 8) | p[1];
}

struct Size {
    uint32_t width = 0, height = 0;
};

std::optional<Size> PeekSize(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0 &&
        std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        return Size{Be32(b.data() + 16), Be32(b.data() + 20)};
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t at = 2;
        while (at + 4 <= b.size()) {
            if (b[at] != 0xFF) {
                return std::nullopt;
            }
            const uint8_t marker = b[at + 1];
            if (marker == 0xFF) {
                ++at;  // fill byte
                continue;
            }
            const uint32_t length = Be16(b.data() + at + 2);
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                               marker != 0xC8 && marker != 0xCC;
            if (frame && at + 9 <= b.size()) {
                return Size{Be16(b.data() + at + 7), Be16(b.data() + at + 5)};
            }
            if (length < 2) {
                return std::nullopt;
            }
            at += 2 + length;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes) {
    const std::optional<Size> size = PeekSize(bytes);
    if (!size) {
        Debug::LogWarning("SdlBackend:: image is not a readable PNG or JPEG");
        return std::nullopt;
    }
    if (size->width == 0 || size->height == 0 || size->width > kMaxImageSide ||
        size->height > kMaxImageSide) {
        Debug::LogWarning("SdlBackend:: image size " + std::to_string(size->width) + "x" +
                          std::to_string(size->height) + " refused");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    sdl::SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        Debug::LogWarning(std::string("SdlBackend:: image cannot be decoded: ") + IMG_GetError());
        return std::nullopt;
    }
    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w != static_cast<int>(size->width) ||
        rgba->h != static_cast<int>(size->height)) {
        Debug::LogWarning("SdlBackend:: image cannot be converted to RGBA");
        return std::nullopt;
    }
    TextureData out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const size_t row = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(
            out.rgba.data() + row * static_cast<size_t>(y),
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
    }
    out.id = NextSpriteId();
    return out;
}

}  // namespace engine
