// Board timings: CreateTiles of a 40-tile level on the full 20 000-cell grid, one drag frame
// of a carried five-tile group, and one drop of that group on the trimmed grid. Goals: build
// under 2 ms, a drag frame under 0.1 ms, a drop under 0.5 ms.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "engine/backend/null/null_backend.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/render_settings.h"
#include "flow/camera_controller.h"
#include "flow/play_controller.h"
#include "scenes/board_template.h"
#include "scenes/cell_template.h"
#include "scenes/scene_parts.h"
#include "scenes/spawn_layout.h"

namespace {

class Scene {
public:
    Scene() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            dir = pattern;
        }
        engine::Debug::SetEcho(false);
        engine::PlayerPrefs::Open(dir / "data");
        engine.backend = &backend;
        std::vector<std::string> layers(std::begin(scenes::kGameSortingLayers),
                                        std::end(scenes::kGameSortingLayers));
        engine.Render().SetSortingLayers(layers);
        engine.BeginBuild();
        engine::Camera* cam = scenes::AddMainCamera();
        cam->gameObject().AddComponent<CameraController>();
        engine::GameObject* gridObj = engine::GameObject::Create("GridController");
        grid = gridObj->AddComponent<GridController>();
        grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
        engine::GameObject* playObj = engine::GameObject::Create("PlayController");
        engine::GameObject* canvasObj = engine::GameObject::Create("PlayCanvas", playObj, true);
        canvasObj->rectTransform()->Stretch();
        canvasObj->AddComponent<engine::Canvas>();
        scenes::BuildSpawnLayout(*canvasObj);
        play = playObj->AddComponent<PlayController>();
        engine.EndBuild();
        grid->InitVirtualGrids();
        gridObj->SetActive(true);
        art = scenes::MakeBoardArt();
    }
    ~Scene() {
        engine.DestroyAll();
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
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

    engine::Engine engine;
    engine::NullBackend backend;
    std::filesystem::path dir;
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

void BM_CreateTiles40(benchmark::State& state) {
    Scene scene;
    const LevelData level = FortyTiles();
    for (auto _ : state) {
        state.PauseTiming();
        scene.grid->ResetGrids();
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
// Every iteration resets 20 000 cells untimed, so the count is fixed.
BENCHMARK(BM_CreateTiles40)->Unit(benchmark::kMillisecond)->Iterations(40);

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
        const engine::Vec2 to =
            Scene::ScreenOf(engine::Vec3{scene.grid->GetGrid(3, 4)->Center});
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

void BM_DropFiveTiles(benchmark::State& state) {
    Carried c;
    for (auto _ : state) {
        state.PauseTiming();
        c.Press(c.press);
        state.ResumeTiming();
        c.Release(c.press);
    }
    if (!c.board->Tiles[2]->OverlapGrid) {
        state.SkipWithError("the drop did not snap");
    }
}
BENCHMARK(BM_DropFiveTiles)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
