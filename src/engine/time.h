// Game time, read as a game engine exposes it. Headless frames are exactly 1/60 s; the SDL
// backend measures real time, capped at 0.1 s a frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float time();
    static double timeAsDouble();
    static int64_t frameCount();
};

}  // namespace engine
