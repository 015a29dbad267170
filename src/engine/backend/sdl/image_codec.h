// Decoding downloaded images (PNG, JPEG) into RGBA through SDL_image; never by hand. Sizes
// are checked from the file header before decoding, so a small file cannot claim a huge image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/sprite.h"

namespace engine {

constexpr int kMaxImageSide = 4096;

// The decoded image with a fresh texture id, or nothing (logged) for bad or oversized data.
std::optional<TextureData> DecodeImage(std::span<const uint8_t> bytes);

}  // namespace engine
