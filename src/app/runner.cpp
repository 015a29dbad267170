/*
 * Advances the program by one frame: backend events come first and injected input second, so the
 * same engine step sees both, and drawing follows to show that step's result. Audio is synced
 * after the last clock reading, outside the profiled time.
 */
#include "app/runner.h"

#include "engine/input.h"

namespace app {

bool Runner::Frame(double dt, const std::function<void(engine::InputState&)>& feed) {
    engine.Input().BeginFrame();
    const bool open = backend.PollEvents(engine);
    if (feed) {
        feed(engine.Input());
    }
    const double start = profile ? FrameProfile::CpuSeconds() : 0;
    engine.Step(dt);
    const double updated = profile ? FrameProfile::CpuSeconds() : 0;
    if (draw) {
        backend.Render(engine);
    }
    if (profile) {
        const double drawn = FrameProfile::CpuSeconds();
        profile->Record(updated - start, drawn - updated,
                        draw ? backend.LastFrameStats() : engine::FrameStats{});
    }
    backend.SyncAudio(engine, dt);
    return open && !engine.quitRequested;
}

}  // namespace app
