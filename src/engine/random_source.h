// The engine's own random source (title animation, clear animation delays). Seeded from the
// clock unless the program fixes the seed so that a run can be replayed.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, max).
    static int Range(int min, int max);
    static float value();  // [0, 1]
};

}  // namespace engine
