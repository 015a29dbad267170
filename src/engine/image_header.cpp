// Header peek: PNG keeps its size in the first chunk; JPEG in the first start-of-frame
// segment, found by walking the segment lengths.
#include "engine/image_header.h"

#include <cstring>

namespace engine {
namespace {

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t Be16(const uint8_t* p) {
    return (uint32_t{p[0]} << 8) | p[1];
}

std::optional<ImageHeader> ReadJpeg(std::span<const uint8_t> b) {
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
        // SOF0..SOF15 carry the size; C4, C8 and CC share the range but are not frames.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 9 <= b.size()) {
            return ImageHeader{ImageFormat::Jpeg, Be16(b.data() + at + 7), Be16(b.data() + at + 5)};
        }
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0 &&
        std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        return ImageHeader{ImageFormat::Png, Be32(b.data() + 16), Be32(b.data() + 20)};
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        return ReadJpeg(b);
    }
    return std::nullopt;
}

}  // namespace engine
