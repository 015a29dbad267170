// Frame pacing. The wait is measured from the previous frame's start, so time spent drawing
// counts toward the frame and the rate holds without drift.
#include "engine/backend/sdl/frame_pacer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine::sdl {

FramePacer::FramePacer(int rate) : vsyncRate(rate), last(Now()) {}

double FramePacer::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::Next(int targetFps, bool presented) {
    // Vsync holds the rate when the display runs at about the target; otherwise sleep.
    const bool vsyncPaces = presented && vsyncRate > 0 && targetFps > 0 &&
                            std::abs(vsyncRate - targetFps) <= std::max(2, targetFps / 20);
    double now = Now();
    // An unlimited rate still waits for a frame it did not present: nothing changed.
    const int fps = targetFps > 0 ? targetFps : (presented ? 0 : 60);
    if (fps > 0 && !vsyncPaces) {
        const double wait = last + 1.0 / fps - now;
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            now = Now();
        }
    }
    const double delta = std::clamp(now - last, 0.0, kMaxFrameDelta);
    last = now;
    return delta;
}

}  // namespace engine::sdl
