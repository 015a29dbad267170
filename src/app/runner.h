// Runner: one frame of the program, the same for the interactive loop, the script driver and
// the end-to-end tests: fresh input edges, backend events, the engine step, drawing, audio.
#pragma once

#include <functional>

#include "app/frame_profile.h"
#include "engine/backend.h"
#include "engine/engine.h"

namespace app {

class Runner {
public:
    Runner(engine::Engine& engine, engine::Backend& backend, bool draw)
        : engine(engine), backend(backend), draw(draw) {}

    // One frame of `dt` seconds. `feed` injects scripted input after the backend's events.
    // Returns false when the window was closed.
    bool Frame(double dt, const std::function<void(engine::InputState&)>& feed = {});

    // Every following frame is recorded in `profile` (null: none).
    void SetProfile(FrameProfile* p) { profile = p; }

    engine::Engine& Engine() { return engine; }
    engine::Backend& Backend() { return backend; }

private:
    engine::Engine& engine;
    engine::Backend& backend;
    bool draw;
    FrameProfile* profile = nullptr;
};

}  // namespace app
