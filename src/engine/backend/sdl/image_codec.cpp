// Image decoding. The header peek reads only the dimensions (PNG IHDR, JPEG SOF) to refuse
// absurd sizes before SDL_image allocates; the pixels themselves are SDL_image's work.
#include "engine/backend/sdl/image_codec.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/debug.h"
#include "engine/image_header.h"

namespace engine {

std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes, std::string& error) {
    return DecodeImage(bytes, {kMaxImageSide, kMaxImageSide}, error);
}

// Every failure path sets `error` and returns nothing; on success `error` keeps whatever it held,
// so callers test the result, not the string.
std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes, TextureLimits limits,
                                       std::string& error) {
    const std::optional<ImageHeader> size = ReadImageHeader(bytes);
    if (!size) {
        error = "image is not a readable PNG or JPEG";
        return std::nullopt;
    }
    // An empty string means the size is within `limits`; otherwise the text is the reason and
    // becomes `error`.
    if (std::string refused = RefusedImageSize(*size, limits); !refused.empty()) {
        error = std::move(refused);
        return std::nullopt;
    }
    // The stream reads `bytes` in place, so the span must stay valid until the decode below ends.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream even when decoding fails; a null stream takes the
    // same error path as a bad image.
    sdl::SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        error = std::string("image cannot be decoded: ") + IMG_GetError();
        return std::nullopt;
    }
    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The limits were checked against the header's size, so pixels of any other size are refused
    // here.
    if (!rgba || rgba->w != static_cast<int>(size->width) ||
        rgba->h != static_cast<int>(size->height)) {
        error = "image cannot be converted to RGBA";
        return std::nullopt;
    }
    TextureData out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // Output rows are packed while SDL may pad its own to `pitch`, hence the copy row by row: at
    // width 100 a row is 400 bytes, and row 2 lands at byte 800 but is read from 2 * pitch.
    const size_t row = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(
            out.rgba.data() + row * static_cast<size_t>(y),
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
    }
    // Taken last, so a failed decode uses up no id.
    out.id = NextSpriteId();
    return out;
}

std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes) {
    std::string error;
    std::optional<TextureData> out = DecodeImage(bytes, error);
    if (!out) {
        Debug::LogWarning("SdlBackend:: " + error);
    }
    return out;
}

SdlImageDecoder::SdlImageDecoder() {
    // Loads the codec libraries once here, so worker threads never race to do it.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<TextureData> SdlImageDecoder::Decode(std::span<const uint8_t> bytes,
                                                   TextureLimits limits, std::string& error) const {
    return DecodeImage(bytes, limits, error);
}

}  // namespace engine
