// Decoding downloaded images (PNG, JPEG) into RGBA through SDL_image; never by hand. Sizes
// are checked from the file header before decoding, so a small file cannot claim a huge image.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/image_decoder.h"
#include "engine/sprite.h"

namespace engine {

constexpr uint32_t kMaxImageSide = 4096;

// The decoded image with a fresh texture id, or nothing (logged) for bad or oversized data.
std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes);
// The same without logging: `error` says why nothing came out. Safe on any thread once
// SdlImageDecoder exists (it loads SDL_image's codecs on the main thread).
std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes, std::string& error);
// The same under `limits`: a larger image is refused from its header, before SDL_image runs.
std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes, TextureLimits limits,
                                       std::string& error);

// The engine's image decoder over SDL_image. Needs no window or video subsystem.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    std::optional<TextureData> Decode(std::span<const uint8_t> bytes, TextureLimits limits,
                                      std::string& error) const override;
};

}  // namespace engine
