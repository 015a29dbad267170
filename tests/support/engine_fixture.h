// A headless engine for tests: a fresh Engine with the null backend, stepping exact
// 1/60 s frames, with the captured log cleared and the echo to stderr turned off.
#pragma once

#include <gtest/gtest.h>

#include "engine/backend/null/null_backend.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/input.h"

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearCaptured();
        engine.backend = &backend;
    }
    // Before the members of derived fixtures go, so OnDestroy hooks may still use them.
    void TearDown() override { engine.DestroyAll(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Input().BeginFrame();
            engine.Step(1.0 / 60.0);
            backend.SyncAudio(engine, 1.0 / 60.0);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    engine::Engine engine;
    engine::NullBackend backend;
};
