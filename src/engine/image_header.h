// Reading an image's kind and size from its first bytes (PNG IHDR, JPEG SOF), without
// decoding anything, so that a small download cannot make the decoder allocate a huge image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The header of a PNG or JPEG, or nothing when the bytes are neither (or cut before the size).
std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes);

}  // namespace engine
