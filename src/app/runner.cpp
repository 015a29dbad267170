#include "app/runner.h"

#include "engine/input.h"

namespace app {

bool Runner::Frame(double dt, const std::function<void(engine::InputState&)>& feed) {
    engine.Input().BeginFrame();
    const bool open = backend.PollEvents(engine);
    if (feed) {
        feed(engine.Input());
    }
    engine.Step(dt);
    if (draw) {
        backend.Render(engine);
    }
    backend.SyncAudio(engine, dt);
    return open && !engine.quitRequested;
}

}  // namespace app
