// Reading an image's kind and size from its first bytes (PNG IHDR, JPEG SOF), without
// decoding anything, so that a small download cannot make the decoder allocate a huge image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct TextureLimits {
    // An image whose header claims more is refused before anything is decoded.
    uint32_t maxWidth = 1024;
    uint32_t maxHeight = 1024;
};

// The header of a PNG or JPEG, or nothing when the bytes are neither, are cut before the
// size, or break the format's layout on the way there (a decoder may read those otherwise).
std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes);

// Why an image with `header` must not be decoded under `limits` (empty or over a side), or
// an empty string when it may.
std::string RefusedImageSize(const ImageHeader& header, TextureLimits limits);

}  // namespace engine
