// Noise: a small deterministic white-noise source (xorshift32), so every build synthesises
// the same sounds sample for sample.
#pragma once

#include <cstdint>

namespace sounds {

class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    // A value in -1 … 1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    // A value in 0 … 1.
    float Unit() { return (Next() + 1.0f) * 0.5f; }

private:
    uint32_t state;
};

}  // namespace sounds
