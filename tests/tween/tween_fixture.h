// A headless engine for tween tests, with helpers to step exact frame lengths and to make
// target objects. The tween library runs in Engine::Step as in the game.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

class TweenTest : public EngineFixture {
protected:
    TweenTest() { engine::tween::Init(); }

    // One frame of `dt` seconds (use exact binary fractions for exact expectations).
    void Step(double dt) { engine.Step(dt); }
    void Steps(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }
    engine::GameObject* Make(const std::string& name = "Target",
                             engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
    size_t Running() { return engine.Tweens().ActiveCount(); }
};
