// FramePacer: measures real frame time and, when vsync does not already hold the loop to the
// target frame rate, sleeps out the rest of the frame. Deltas are capped at 0.1 s so a stall
// (a dragged window, a debugger) never makes the game jump.
#pragma once

#include <cstdint>

namespace engine::sdl {

constexpr double kMaxFrameDelta = 0.1;

class FramePacer {
public:
    // `vsyncRate`: the display refresh the presents wait for, 0 when they do not wait.
    explicit FramePacer(int vsyncRate);
    // Waits as needed for `targetFps` (<= 0: no limit) and returns the seconds since last call.
    // `presented`: the last frame was presented, so vsync may have paced it; a frame that
    // was not sleeps out its time either way.
    double Next(int targetFps, bool presented = true);

private:
    static double Now();
    int vsyncRate;
    double last;
};

}  // namespace engine::sdl
