// Header peek. PNG keeps its size in IHDR, which must be the first chunk. JPEG keeps it in
// the first start-of-frame segment; the walk there follows the marker rules a decoder
// follows (fill bytes, markers without a length, segment lengths), so the size read here
// is the size the decoder will allocate. Anything the walk cannot place is refused.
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

// Restart markers and TEM stand alone: no length follows them.
bool IsStandalone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// SOF0..SOF15; C4 (DHT), C8 (JPG) and CC (DAC) share the range but are not frames.
bool IsFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

constexpr uint8_t kSoi = 0xD8;
constexpr uint8_t kEoi = 0xD9;
constexpr uint8_t kSos = 0xDA;
// Length (2), precision (1), height (2), width (2), component count (1).
constexpr uint32_t kFrameFixedBytes = 8;

std::optional<ImageHeader> ReadJpeg(std::span<const uint8_t> b) {
    size_t at = 2;
    for (;;) {
        if (at >= b.size() || b[at] != 0xFF) {
            return std::nullopt;  // bytes where a marker belongs
        }
        while (at < b.size() && b[at] == 0xFF) {
            ++at;  // a marker may be preceded by any number of fill bytes
        }
        if (at >= b.size()) {
            return std::nullopt;
        }
        const uint8_t marker = b[at++];
        if (IsStandalone(marker)) {
            continue;
        }
        // A stuffed zero, a second image start, an end or a scan before any frame header:
        // no decoder finds a size in such a file.
        if (marker == 0x00 || marker == kSoi || marker == kEoi || marker == kSos) {
            return std::nullopt;
        }
        if (at + 2 > b.size()) {
            return std::nullopt;
        }
        const uint32_t length = Be16(b.data() + at);
        if (length < 2 || at + length > b.size()) {
            return std::nullopt;
        }
        if (IsFrame(marker)) {
            if (length < kFrameFixedBytes) {
                return std::nullopt;
            }
            const uint32_t components = b[at + 7];
            if (components == 0 || length != kFrameFixedBytes + 3 * components) {
                return std::nullopt;
            }
            return ImageHeader{ImageFormat::Jpeg, Be16(b.data() + at + 5), Be16(b.data() + at + 3)};
        }
        at += length;
    }
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr uint32_t kIhdrBytes = 13;
    if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) {
        if (b.size() < 24 || Be32(b.data() + 8) != kIhdrBytes ||
            std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
            return std::nullopt;
        }
        return ImageHeader{ImageFormat::Png, Be32(b.data() + 16), Be32(b.data() + 20)};
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == kSoi) {
        return ReadJpeg(b);
    }
    return std::nullopt;
}

std::string RefusedImageSize(const ImageHeader& header, TextureLimits limits) {
    const std::string size = "image of " + std::to_string(header.width) + "x" +
                             std::to_string(header.height) + " pixels refused: ";
    if (header.width == 0 || header.height == 0) {
        return size + "a side is empty";
    }
    if (header.width > limits.maxWidth || header.height > limits.maxHeight) {
        return size + "it is over " + std::to_string(limits.maxWidth) + "x" +
               std::to_string(limits.maxHeight);
    }
    return {};
}

}  // namespace engine
