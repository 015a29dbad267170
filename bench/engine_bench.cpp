// Engine timings on a headless engine: building 20,000 objects with three sprite children
// each under one parent (goal: under 20 ms) and switching that parent off, then one frame
// with those objects inactive plus 500 objects running looping tweens (goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/null/null_backend.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kCells = 20000;
constexpr int kPartsPerCell = 3;
constexpr int kTweened = 500;

struct World {
    engine::NullBackend backend;
    engine::Engine engine;
    engine::GameObject* cells = nullptr;

    World() {
        engine::Debug::SetEcho(false);
        engine.backend = &backend;
        engine::tween::Init();
    }
    ~World() { engine.DestroyAll(); }

    void BuildCells() {
        cells = engine::GameObject::Create("Cells");
        for (int i = 0; i < kCells; ++i) {
            engine::GameObject* cell = engine::GameObject::Create("Cell", cells);
            cell->transform().SetLocalPosition({static_cast<float>(i % 100), i / 100.0f, 0});
            for (int p = 0; p < kPartsPerCell; ++p) {
                engine::GameObject* part = engine::GameObject::Create("Part", cell);
                part->AddComponent<engine::SpriteRenderer>();
            }
        }
    }

    // Each object runs an endless tween, as the title's idle jumps and the switches do.
    void StartTweens() {
        for (int i = 0; i < kTweened; ++i) {
            engine::GameObject* obj = engine::GameObject::Create("Tweened");
            auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
            const engine::Vec3 at{static_cast<float>(i), 0, 0};
            obj->transform().SetPosition(at);
            if (i % 2 == 0) {
                engine::tween::Jump(obj->transform(), at, 0.2f, 1, 1.5f + 0.001f * i)
                    .SetEase(engine::tween::Ease::InOutBack)
                    .SetLoops(-1);
            } else {
                engine::tween::Fade(*sprite, 0, 0.5f + 0.001f * i)
                    .SetEase(engine::tween::Ease::InOutExpo)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo);
            }
        }
    }

    void Frame() { engine.Step(1.0 / 60.0); }
};

void BM_CreateCells(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        world->BuildCells();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = kCells * (1 + kPartsPerCell) + 1;
}
BENCHMARK(BM_CreateCells)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void BM_SwitchCellsOff(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->BuildCells();
        state.ResumeTiming();
        world->cells->SetActive(false);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchCellsOff)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

// The whole engine frame: inactive cells plus the tweened objects.
void BM_FrameWithTweens(benchmark::State& state) {
    World world;
    world.BuildCells();
    world.cells->SetActive(false);
    world.StartTweens();
    world.Frame();  // pending starts and the first tween step out of the way
    for (auto _ : state) {
        world.Frame();
    }
    state.counters["tweens"] = static_cast<double>(world.engine.Tweens().ActiveCount());
}
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same frame without tweens: what the object model costs on its own.
void BM_FrameWithoutTweens(benchmark::State& state) {
    World world;
    world.BuildCells();
    world.cells->SetActive(false);
    world.Frame();
    for (auto _ : state) {
        world.Frame();
    }
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The tween library's share of the frame: its update alone.
void BM_TweenUpdate(benchmark::State& state) {
    World world;
    world.StartTweens();
    world.Frame();
    for (auto _ : state) {
        world.engine.Tweens().Update(1.0f / 60);
    }
    state.counters["tweens"] = static_cast<double>(world.engine.Tweens().ActiveCount());
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
