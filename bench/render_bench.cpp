// Render benchmark: frames of the game as it draws them (the engine's draw list through the
// SDL backend's software renderer, off-screen), each beside a bare loop that sends the same
// cells' triangles straight to SDL_RenderGeometry in one call from a buffer built once.
//   PlayFrame: the play screen of chapter 1 level 1 at rest: the trimmed board's real cells
//     with every part, the tiles, the text. The bare loop draws the visible cells' faces and
//     outlines. Goal: the game's frame within 1.5 x of the bare one, and its triangles within
//     1.3 x of the bare loop's.
//   IdleCheck: the change check of a frame at rest (the draw list and its signature, nothing
//     drawn), to set beside the bare frame.
//   WholeGrid: every one of the grid's 20,000 cells made and on at once, with the camera drawn
//     back to show them all (the most a frame could ever hold); the bare loop draws every
//     world triangle.
// `render_bench --cells_out=FILE` writes the play frame's bare triangles (the file bare_sdl
// draws) and exits without running the benchmarks.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "core/grid/grid_controller.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "play_screen.h"

namespace {

using bench::BareMesh;
using bench::kScreenHeight;
using bench::kScreenWidth;
using bench::PlayScreen;

BareMesh PlayCells(engine::Engine& engine) {
    return bench::WorldMesh(engine, kScreenWidth, kScreenHeight, bench::IsCellFaceOrOutline);
}

BareMesh AllWorld(engine::Engine& engine) {
    return bench::WorldMesh(engine, kScreenWidth, kScreenHeight,
                            [](const engine::Sprite&) { return true; });
}

// Every cell made and back on, and the camera drawn back until the whole grid is in view.
void ShowWholeGrid(engine::Engine&) {
    GridController* grid = GridController::Instance();
    engine::Camera* cam = engine::Camera::main();
    if (!grid || !cam || grid->Grids.empty()) {
        return;
    }
    // Cells are made as they are needed: ask for every one, so the whole grid exists.
    for (int32_t x = -grid->GridSize.x; x < grid->GridSize.x; ++x) {
        for (int32_t y = -grid->GridSize.y; y < grid->GridSize.y; ++y) {
            grid->GetGrid(x, y);
        }
    }
    grid->ResetGrids();
    // Cells are made when first handed out: hand out every one.
    for (int32_t x = -grid->GridSize.x; x < grid->GridSize.x; ++x) {
        for (int32_t y = -grid->GridSize.y; y < grid->GridSize.y; ++y) {
            grid->GetGrid(x, y);
        }
    }
    engine::Vec2 lo = grid->Grids.front()->Center, hi = lo;
    for (const VirtualGrid* g : grid->Grids) {
        lo = {std::min(lo.x, g->Center.x), std::min(lo.y, g->Center.y)};
        hi = {std::max(hi.x, g->Center.x), std::max(hi.y, g->Center.y)};
    }
    const float z = cam->transform().position().z;
    cam->transform().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, z});
    cam->orthographicSize = std::max((hi.y - lo.y) / 2, (hi.x - lo.x) / 2 / cam->aspect()) + 1;
}

void PlayFrameSetUp(engine::Engine&) {}

struct Case {
    void (*setUp)(engine::Engine&);
    BareMesh (*bare)(engine::Engine&);
};
const Case kPlayFrame{PlayFrameSetUp, PlayCells};
const Case kWholeGrid{ShowWholeGrid, AllWorld};

void EngineFrame(benchmark::State& state, const Case& c) {
    PlayScreen screen(1, bench::kToPlay);
    if (!screen.backend) {
        state.SkipWithError("no SDL backend");
        return;
    }
    c.setUp(screen.engine);
    screen.backend->Render(screen.engine);  // warm the text cache
    for (auto _ : state) {
        screen.backend->Render(screen.engine);
    }
    state.counters["triangles"] = screen.backend->LastTriangles();
    state.counters["draw_calls"] = screen.backend->LastDrawCalls();
}

// The bare loop: a software renderer on a surface of the same size, one call a frame.
void BareFrame(benchmark::State& state, const Case& c) {
    BareMesh mesh;
    {
        PlayScreen screen(1, bench::kToPlay);
        if (!screen.backend) {
            state.SkipWithError("no SDL backend");
            return;
        }
        c.setUp(screen.engine);
        mesh = c.bare(screen.engine);
    }
    engine::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight,
                                                                   32, SDL_PIXELFORMAT_XRGB8888));
    engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 26, 26, 26, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
        SDL_RenderFlush(r);
    }
    state.counters["triangles"] = mesh.Triangles();
    state.counters["draw_calls"] = 1;
}

void BM_EnginePlayFrame(benchmark::State& s) {
    EngineFrame(s, kPlayFrame);
}
void BM_BarePlayFrame(benchmark::State& s) {
    BareFrame(s, kPlayFrame);
}
void BM_EngineWholeGrid(benchmark::State& s) {
    EngineFrame(s, kWholeGrid);
}
void BM_BareWholeGrid(benchmark::State& s) {
    BareFrame(s, kWholeGrid);
}

// What a window does each frame while nothing moves: gather the draw list and its signature,
// find it the same as the picture on screen, and draw nothing. Beside the bare frame above,
// which is what drawing it would cost.
void BM_EngineIdleCheck(benchmark::State& state) {
    PlayScreen screen(1, bench::kToPlay);
    engine::RenderList list;
    list.Build(screen.engine);  // the buffers reach their size once
    const uint64_t shown = list.Signature();
    for (auto _ : state) {
        list.Build(screen.engine);
        benchmark::DoNotOptimize(list.Signature() == shown);
    }
    state.counters["world_items"] = static_cast<double>(list.World().size());
    state.counters["ui_items"] = static_cast<double>(list.UI().size());
}
BENCHMARK(BM_EngineIdleCheck)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_EnginePlayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePlayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineWholeGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWholeGrid)->Unit(benchmark::kMillisecond);

// One vertex a line "v X Y R G B A" (pixels, bytes), one triangle a line "t I J K".
int WriteCells(const std::string& file) {
    BareMesh mesh;
    {
        PlayScreen screen(1, bench::kToPlay);
        if (!screen.backend) {
            std::fprintf(stderr, "render_bench: no SDL backend\n");
            return 1;
        }
        mesh = PlayCells(screen.engine);
    }
    std::ofstream out(file);
    for (const SDL_Vertex& v : mesh.vertices) {
        out << "v " << v.position.x << ' ' << v.position.y << ' ' << int{v.color.r} << ' '
            << int{v.color.g} << ' ' << int{v.color.b} << ' ' << int{v.color.a} << '\n';
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        out << "t " << mesh.indices[i] << ' ' << mesh.indices[i + 1] << ' ' << mesh.indices[i + 2]
            << '\n';
    }
    out.flush();
    if (!out) {
        std::fprintf(stderr, "render_bench: cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("%d triangles of %zu vertices in %s\n", mesh.Triangles(), mesh.vertices.size(),
                file.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kCellsOut = "--cells_out=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kCellsOut, std::strlen(kCellsOut)) == 0) {
            return WriteCells(argv[i] + std::strlen(kCellsOut));
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
