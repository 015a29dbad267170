// Board timings on the largest shipped level (the most tiles; its set-up stops unless the
// level keeps the level rules, so the figures are of a board the game builds): CreateTiles
// on the full 20 000-cell grid and on a trimmed one, one drag frame of its largest group
// carried, one drop of that group, and the splash's making of cells ahead. The idle frame is
// the bare baseline the drag frame and the drop are read against. Goals: the full-grid build
// at most a quarter of an older build's figure measured on the same machine in the same run
// (bench/compare --landed-board-bench), a drag frame under 0.1 ms, a drop under 0.5 ms, the
// cells made ahead within a few milliseconds (one splash frame), and the drag frame's p99
// while the board generator works within 1.2 x the bare drag frame's. And builds of level 100
// with 1, 2, 4 and 8 side-by-side copies: linear in the tiles and the cells they make
// (bench/board reads them: the 4x board within 5x the 1x board's time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "core/level/chapter_table.h"
#include "core/level/level_list.h"
#include "core/level/level_rules.h"
#include "engine/backend/null/null_backend.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/tween/tween_manager.h"
#include "engine_io/temp_dir.h"
#include "flow/board_generator.h"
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

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t TileCount(const LevelData& level) {
    return static_cast<size_t>(std::count_if(level.sl.begin(), level.sl.end(), [](const auto& s) {
        return s.Type() != SlotType::SLOT_RIVER;
    }));
}

[[noreturn]] void Refuse(const std::string& why) {
    std::fprintf(stderr, "board_bench: %s\n", why.c_str());
    std::exit(1);
}

// The shipped level with the most tiles. A level the game would refuse is no figure of the
// game's work, so the run stops on one that breaks a level rule.
LevelData LargestShippedLevel() {
    const std::filesystem::path content = QUILLORY_CONTENT_DIR;
    std::optional<LevelData> largest;
    for (const ChapterInfo& chapter : kChapters) {
        const auto list =
            ParseLevelList(ReadText(content / (std::string(chapter.listFile) + ".json")), nullptr);
        if (!list) {
            Refuse(std::string("cannot read ") + chapter.listFile);
        }
        for (const LevelListData& entry : *list) {
            auto level = ParseLevelData(ReadText(content / chapter.folder / entry.p), nullptr);
            if (level && (!largest || TileCount(*level) > TileCount(*largest))) {
                largest = std::move(level);
            }
        }
    }
    if (!largest) {
        Refuse("no shipped level");
    }
    const std::vector<std::string> faults = level_rules::Check(*largest);
    if (!faults.empty()) {
        Refuse("chapter " + std::to_string(largest->c) + " level " + std::to_string(largest->l) +
               " breaks a level rule: " + faults.front());
    }
    return *largest;
}

// The group with the most tiles.
int32_t LargestGroup(const LevelData& level) {
    std::map<int32_t, int> sizes;
    for (const SlotData& s : level.sl) {
        if (s.g > 0) {
            ++sizes[s.g];
        }
    }
    return std::max_element(sizes.begin(), sizes.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The first level of a run meets the full grid: the cell look-ups walk all 20 000 cells and
// the framing trims them. One build per fresh scene. The scene's set-up makes ahead what the
// splash makes while it waits (the cells of the widest level's framing around the default
// centre), outside the timing as on the splash; the build switches on and places the cells it
// keeps and makes any beyond them.
void BM_CreateTilesLargest_FullGrid(benchmark::State& state) {
    const LevelData level = LargestShippedLevel();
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
BENCHMARK(BM_CreateTilesLargest_FullGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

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
void BM_CreateTilesLargest_TrimmedGrid(benchmark::State& state) {
    Scene scene;
    const LevelData level = LargestShippedLevel();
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
BENCHMARK(BM_CreateTilesLargest_TrimmedGrid)->Unit(benchmark::kMillisecond)->Iterations(200);

// Chapter 1's last level (level 100), the board the carrying and building figures start from.
LevelData LastLevelOfChapterOne() {
    const std::filesystem::path content = QUILLORY_CONTENT_DIR;
    const ChapterInfo& chapter = kChapters[0];
    const auto list =
        ParseLevelList(ReadText(content / (std::string(chapter.listFile) + ".json")), nullptr);
    if (!list || list->empty()) {
        Refuse(std::string("cannot read ") + chapter.listFile);
    }
    auto level = ParseLevelData(ReadText(content / chapter.folder / list->back().p), nullptr);
    if (!level) {
        Refuse("cannot read the last level of chapter 1");
    }
    return *level;
}

// `level` with `copies - 1` copies of it side by side, the copies' movable tiles made fixed
// waypoints (linked as any tile, and a kind the level rules allow in group 0): a board that
// grows in tiles and cells while its groups stay those of one level.
LevelData SideBySide(const LevelData& level, int copies) {
    int32_t minX = level.sl.front().x, maxX = minX;
    for (const SlotData& s : level.sl) {
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
    }
    // An even step keeps every copy on the row parity of its source.
    const int32_t step = ((maxX - minX + 2) / 2) * 2;
    // A bridge made a waypoint no longer spans its river: that river cell goes.
    auto spanned = [&level](const SlotData& river) {
        return river.Type() == SlotType::SLOT_RIVER &&
               std::any_of(level.sl.begin(), level.sl.end(), [&river](const SlotData& s) {
                   return s.g > 0 && s.Coord() == river.Coord();
               });
    };
    LevelData wide = level;
    for (int k = 1; k < copies; ++k) {
        for (const SlotData& s : level.sl) {
            if (spanned(s)) {
                continue;
            }
            SlotData copy = s;
            copy.x += k * step;
            if (s.g > 0) {
                copy.t = static_cast<int32_t>(SlotType::SLOT_POINT);
                copy.g = 0;
            }
            wide.sl.push_back(copy);
        }
    }
    // Centred on the grid, so that eight copies still fit on its columns.
    const int32_t shift = -step * (copies / 2);
    for (SlotData& s : wide.sl) {
        s.x += copies > 1 ? shift : 0;
    }
    return wide;
}

// Building boards of 1, 2, 4 and 8 copies of level 100 on a fresh grid each (its usual cells
// made ahead, as the splash does): the build should grow at most linearly with the tiles and
// the cells it makes. The framing follows the board's width, so the cells in view grow with
// its square; "cells" counts those shown and "made" those the build had to make.
void BM_CreateTilesCopies(benchmark::State& state) {
    const LevelData level = SideBySide(LastLevelOfChapterOne(), static_cast<int>(state.range(0)));
    size_t cells = 0, made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        BoardBase* board = scenes::MakeBoard(scene->art);
        const size_t before = scene->grid->AllGridCount();
        state.ResumeTiming();
        board->CreateTiles(level);
        state.PauseTiming();
        cells = static_cast<size_t>(
            std::count_if(scene->grid->Grids.begin(), scene->grid->Grids.end(),
                          [](const VirtualGrid* g) { return g->gameObject().activeSelf(); }));
        made = scene->grid->AllGridCount() - before;
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["tiles"] = static_cast<double>(TileCount(level));
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["made"] = static_cast<double>(made);
}
BENCHMARK(BM_CreateTilesCopies)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

struct Carried {
    Scene scene;
    BoardBase* board = nullptr;
    const TileBase* tile = nullptr;  // a tile of the carried group
    engine::Vec2 press;

    Carried() {
        const LevelData level = LargestShippedLevel();
        board = scenes::MakeBoard(scene.art);
        board->CreateTiles(level);
        scene.Frames(1);
        const int32_t group = LargestGroup(level);
        for (const auto& ref : board->Tiles) {
            if (ref.Get()->Group() == group) {
                tile = ref.Get();
                break;
            }
        }
        // Snap the group onto its solution: the other groups stay on their spawn points, so
        // every drop lands and checks without solving the level.
        const engine::Vec2 from = Scene::ScreenOf(tile->transform().position());
        const GridCoord at = tile->Coord();
        const engine::Vec2 to =
            Scene::ScreenOf(engine::Vec3{scene.grid->GetGrid(at.x, at.y)->Center});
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

void BM_DropLargestGroup(benchmark::State& state) {
    Carried c;
    for (auto _ : state) {
        state.PauseTiming();
        c.Press(c.press);
        state.ResumeTiming();
        c.Release(c.press);
    }
    state.counters["tweens"] = static_cast<double>(c.scene.engine.Tweens().ActiveCount());
    if (!c.tile->OverlapGrid) {
        state.SkipWithError("the drop did not snap");
    }
}
BENCHMARK(BM_DropLargestGroup)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Drag frames with their p99, bare and while the board generator makes endless boards one
// after another (natively on its thread; in the browser the frame would carry the slice).
// Goal: the p99 while making within 1.2 x the bare one, measured in the same run.
void DragFrames(benchmark::State& state, bool making) {
    Carried c;
    if (making) {
        auto* generator =
            engine::GameObject::Create("BoardGenerator")->AddComponent<BoardGenerator>();
        int32_t step = kEndlessTopStep;
        generator->OnBoardReady.Add([generator, &step](const std::string&) {
            generator->Request(BoardRequest::Endless(11, ++step));
        });
        generator->Request(BoardRequest::Endless(11, step));
    }
    c.Press(c.press);
    float dx = 1;
    std::vector<double> us;
    us.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const engine::Vec2 at{c.press.x + dx, c.press.y};
        c.scene.Frame([&](engine::InputState& in) { in.MouseMove(at); });
        dx = -dx;
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
    if (making) {
        state.counters["boards"] = BoardGenerator::Instance()->BoardsMade();
    }
}

void BM_DragFrameBare(benchmark::State& state) {
    DragFrames(state, false);
}
BENCHMARK(BM_DragFrameBare)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_DragFrameWhileMakingBoards(benchmark::State& state) {
    DragFrames(state, true);
}
BENCHMARK(BM_DragFrameWhileMakingBoards)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
