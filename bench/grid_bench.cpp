// Grid timings on a headless engine: making the default 100 x 200 cells (goal: under 30 ms),
// the closest-cell look-up among all 20,000 cells (goal: under 0.2 ms) and on a grid trimmed
// to a phone's view, near the cells and far off the grid (the walk over every live cell),
// bringing every cell back after a trim, and a level load's whole grid work.
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/theme_palette.h"
#include "core/grid/grid_controller.h"
#include "engine/backend/null/null_backend.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "flow/camera_controller.h"
#include "flow/puzzle_links.h"
#include "scenes/cell_template.h"
#include "ui/theme/theme_manager.h"

namespace {

struct Scene {
    engine::Engine engine;
    engine::NullBackend backend;
    GridController* grid = nullptr;
    CameraController* camera = nullptr;

    Scene() {
        engine::Debug::SetEcho(false);
        engine.backend = &backend;
        engine::GameObject::Create("ThemeManager")
            ->AddComponent<ThemeManager>()
            ->ApplyPalette(kQuilloryPalette);
        engine::GameObject* camObj = engine::GameObject::Create("Main Camera");
        camObj->AddComponent<engine::Camera>();
        camera = camObj->AddComponent<CameraController>();
        engine::GameObject* gridObj = engine::GameObject::Create("GridController");
        grid = gridObj->AddComponent<GridController>();
        LinkGrid(*grid);
        grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
    }
    ~Scene() { engine.DestroyAll(); }
    void Frame() { engine.Step(1.0 / 60.0); }
    // Frames a small level near the origin, as the board does.
    void FrameLevel() {
        camera->UpdateSize(6.5f);
        camera->UpdatePosition({0.5f, 0.5f, 0});
        grid->ClearOutterGrids();
    }
};

// Times `measured` on a fresh start-up every iteration, after the untimed `before`, and
// reports the cells made by then.
template <class Before, class Measured>
void OnFreshScenes(benchmark::State& state, Before before, Measured measured) {
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Scene>();
        before(*s);
        state.ResumeTiming();
        measured(*s);
        state.PauseTiming();
        cells = s->grid->AllGridCount();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}

void BM_InitVirtualGrids(benchmark::State& state) {
    OnFreshScenes(
        state, [](Scene&) {}, [](Scene& s) { s.grid->InitVirtualGrids(); });
}
BENCHMARK(BM_InitVirtualGrids)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

// The first level's framing on a fresh grid: the cells around the view are made then.
void BM_FirstFraming(benchmark::State& state) {
    OnFreshScenes(
        state,
        [](Scene& s) {
            s.grid->InitVirtualGrids();
            s.grid->gameObject().SetActive(true);
            s.grid->ResetGrids();
        },
        [](Scene& s) { s.FrameLevel(); });
}
BENCHMARK(BM_FirstFraming)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

// Between cells, where a tile is let go; and far beyond the grid, where only the walk over
// every live cell can say which is nearest.
constexpr engine::Vec3 kProbe{0.37f, 0.41f, 0};
constexpr engine::Vec3 kOffGrid{300, 0.41f, 0};

void BM_GetClosestGrid_All(benchmark::State& state, engine::Vec3 probe) {
    Scene s;
    s.grid->InitVirtualGrids();
    s.grid->gameObject().SetActive(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.grid->GetClosestGrid(probe));
    }
    state.counters["cells"] = static_cast<double>(s.grid->Grids.size());
}
BENCHMARK_CAPTURE(BM_GetClosestGrid_All, NearCells, kProbe)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(BM_GetClosestGrid_All, OffGrid, kOffGrid)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

void BM_GetClosestGrid_Trimmed(benchmark::State& state) {
    Scene s;
    s.grid->InitVirtualGrids();
    s.grid->gameObject().SetActive(true);
    s.FrameLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.grid->GetClosestGrid(kProbe));
    }
    state.counters["cells"] = static_cast<double>(s.grid->Grids.size());
}
BENCHMARK(BM_GetClosestGrid_Trimmed)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ResetGridsAfterTrim(benchmark::State& state) {
    Scene s;
    s.grid->InitVirtualGrids();
    s.grid->gameObject().SetActive(true);
    for (auto _ : state) {
        state.PauseTiming();
        s.FrameLevel();
        state.ResumeTiming();
        s.grid->ResetGrids();
    }
    state.counters["cells"] = static_cast<double>(s.grid->Grids.size());
}
BENCHMARK(BM_ResetGridsAfterTrim)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

// What a level load asks of the grid: every cell back, then the trim to the next level's view,
// framed a little further along each time so that cells leave and come back.
void BM_ResetAndFrameLevel(benchmark::State& state) {
    Scene s;
    s.grid->InitVirtualGrids();
    s.grid->gameObject().SetActive(true);
    float x = 0;
    for (auto _ : state) {
        s.grid->ResetGrids();
        s.camera->UpdateSize(6.5f);
        s.camera->UpdatePosition({x, 0.5f, 0});
        s.grid->ClearOutterGrids();
        x = x > 8 ? -8 : x + 4;
    }
    state.counters["cells"] = static_cast<double>(s.grid->Grids.size());
}
BENCHMARK(BM_ResetAndFrameLevel)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
