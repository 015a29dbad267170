// ImageDecoder: turns PNG or JPEG bytes into RGBA pixels. The engine only knows this interface;
// the program installs the backend library's decoder on the engine (Engine::imageDecoder), so
// image downloads decode the same headless and in a window. Decode runs on worker threads and
// must not touch the engine or the log.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/image_header.h"
#include "engine/sprite.h"

namespace engine {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The decoded image with a fresh texture id, or nothing with `error` saying why. An
    // image larger than `limits` is refused before any pixel memory is taken.
    virtual std::optional<TextureData> Decode(std::span<const uint8_t> bytes, TextureLimits limits,
                                              std::string& error) const = 0;
};

}  // namespace engine
