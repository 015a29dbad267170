// Board timings: CreateTiles of a 40-tile level on the full 20 000-cell grid and on a trimmed
// one, one drag frame of a carried five-tile group, and one drop of that group on the trimmed
// grid, and the splash's making of cells ahead. Goals: the full-grid build at most a quarter
// of an older build's figure measured on the same machine in the same run (bench/compare
// --landed-board-bench), a drag frame under 0.1 ms, a drop under 0.5 ms, the cells made ahead
// within a few milliseconds (one splash frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "engine/backend/null/null_backend.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/tween/tween_manager.h"
#include "engine_io/temp_dir.h"
#include "flow/play_controller.h"
#include "scenes/board_template.h"
#include "support/headless_play_screen.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"

namespace {

class Scene {
public:
    explicit Scene(bool prepare = true) {
        engine::Debug::SetEcho(false);
        engine::PlayerPrefs::Open(dir.Path() / "data");
        engine.backend = &backend;
        HeadlessPlayScreenSetup setup;
        setup.addManagers = [](engine::GameObject& managers) {
            engine::GameObject::Create("AudioManager", &managers)->AddComponent<AudioManager>();
            engine::GameObject::Create("HapticManager", &managers)->AddComponent<HapticManager>();
        };
        const HeadlessPlayScreen screen = BuildHeadlessPlayScreen(engine, setup);
        grid = screen.grid;
        if (prepare) {
            grid->PrepareUsualView();  // as the splash does while it waits
        }
        play = screen.play;
        art = screen.art;
    }
    ~Scene() {
        engine.DestroyAll();
        engine::PlayerPrefs::Close();
    }

    template <class F>
    void Frame(F inject) {
        engine.Input().BeginFrame();
        inject(engine.Input());
        engine.Step(1.0 / 60.0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame([](engine::InputState&) {});
        }
    }
    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    TempDir dir;
    engine::Engine engine;
    engine::NullBackend backend;
    GridController* grid = nullptr;
    PlayController* play = nullptr;
    std::shared_ptr<const scenes::BoardArt> art;
};

LevelData FortyTiles() {
    LevelData data;
    data.sl.push_back({10, 0, 0, 0});
    data.sl.push_back({12, 0, 6, 0});
    data.sl.push_back({13, 0, 3, 0});
    data.sl.push_back({41, 0, 1, 0});
    data.sl.push_back({50, 0, 5, 0});
    const int kinds[] = {20, 21, 22, 23, 30, 20, 21};
    for (int g = 1; g <= 7; ++g) {
        for (int i = 0; i < 5; ++i) {
            data.sl.push_back({kinds[g - 1], g, i, g});
        }
    }
    return data;
}

LevelData FiveTileGroup() {
    LevelData data;
    data.sl.push_back({10, 0, 0, 0});
    data.sl.push_back({12, 0, 6, 0});
    for (int i = 0; i < 5; ++i) {
        data.sl.push_back({21, 1, i + 1, 2});
    }
    return data;
}

// The first level of a run meets the full grid: the cell look-ups walk all 20 000 cells and
// the framing trims them. One build per fresh scene. The scene's set-up makes ahead what the
// splash makes while it waits (the cells of the widest level's framing around the default
// centre), outside the timing as on the splash; the build switches on and places the cells it
// keeps and makes any beyond them.
void BM_CreateTiles40_FullGrid(benchmark::State& state) {
    const LevelData level = FortyTiles();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        BoardBase* board = scenes::MakeBoard(scene->art);
        state.ResumeTiming();
        board->CreateTiles(level);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTiles40_FullGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the splash's first waiting frame spends making the cells ahead.
void BM_PrepareUsualView(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(/*prepare=*/false);
        state.ResumeTiming();
        scene->grid->PrepareUsualView();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareUsualView)->Unit(benchmark::kMillisecond)->Iterations(1);

// Later builds on the grid as the previous level left it trimmed: the board's own work.
void BM_CreateTiles40_TrimmedGrid(benchmark::State& state) {
    Scene scene;
    const LevelData level = FortyTiles();
    BoardBase* first = scenes::MakeBoard(scene.art);
    first->CreateTiles(level);
    engine::Destroy(&first->gameObject());
    scene.Frames(1);
    for (auto _ : state) {
        state.PauseTiming();
        scene.play->spawnPointGroup->Reset();
        BoardBase* board = scenes::MakeBoard(scene.art);
        state.ResumeTiming();
        board->CreateTiles(level);
        state.PauseTiming();
        engine::Destroy(&board->gameObject());
        scene.Frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTiles40_TrimmedGrid)->Unit(benchmark::kMillisecond)->Iterations(200);

struct Carried {
    Scene scene;
    BoardBase* board = nullptr;
    engine::Vec2 press;

    Carried() {
        board = scenes::MakeBoard(scene.art);
        board->CreateTiles(FiveTileGroup());
        scene.Frames(1);
        const TileBase* tile = board->Tiles[2].Get();
        // Snap the group two cells right of its solution, so every drop lands and checks.
        const engine::Vec2 from = Scene::ScreenOf(tile->transform().position());
        const engine::Vec2 to = Scene::ScreenOf(engine::Vec3{scene.grid->GetGrid(3, 4)->Center});
        Press(from);
        scene.Frame([&](engine::InputState& in) { in.MouseMove(to); });
        Release(to);
        press = to;
    }
    void Press(engine::Vec2 at) {
        scene.Frame([&](engine::InputState& in) {
            in.MouseMove(at);
            in.MouseButton(0, true);
        });
    }
    void Release(engine::Vec2 at) {
        scene.Frame([&](engine::InputState& in) {
            in.MouseMove(at);
            in.MouseButton(0, false);
        });
    }
};

void BM_DragFrame(benchmark::State& state) {
    Carried c;
    c.Press(c.press);
    float dx = 1;
    for (auto _ : state) {
        const engine::Vec2 at{c.press.x + dx, c.press.y};
        c.scene.Frame([&](engine::InputState& in) { in.MouseMove(at); });
        dx = -dx;
    }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

// The same frame without input: what the engine's own step costs on this scene, to read the
// drag frame and the drop against.
void BM_IdleFrame(benchmark::State& state) {
    Carried c;
    for (auto _ : state) {
        c.scene.Frame([](engine::InputState&) {});
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_DropFiveTiles(benchmark::State& state) {
    Carried c;
    for (auto _ : state) {
        state.PauseTiming();
        c.Press(c.press);
        state.ResumeTiming();
        c.Release(c.press);
    }
    state.counters["tweens"] = static_cast<double>(c.scene.engine.Tweens().ActiveCount());
    if (!c.board->Tiles[2]->OverlapGrid) {
        state.SkipWithError("the drop did not snap");
    }
}
BENCHMARK(BM_DropFiveTiles)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
