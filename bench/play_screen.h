// The game itself, brought to a screen off-screen for the drawing benchmarks: the real
// program's set-up (content, a fresh data folder, a fixed seed, the registered scenes) with
// the SDL backend drawing on a surface, driven by script lines as `--script` would be. And
// the bare side: the triangles the frame sends, taken from the engine's own draw list and
// mapped to pixels as the backend maps them, for a loop that hands them to SDL in one call.
#pragma once

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/affine.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine/random_source.h"
#include "engine/render_list.h"
#include "engine/resources.h"
#include "util/random.h"

namespace bench {

constexpr int kScreenWidth = 540, kScreenHeight = 960;
constexpr uint32_t kSeed = 7;

class PlayScreen {
public:
    // The game on chapter 1 level `level`, after `script` (one command a line). `backend`
    // stays empty when SDL cannot start.
    PlayScreen(int level, const std::string& script) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            dir = pattern;
        }
        engine::Debug::SetEcho(false);
        engine.screenWidth = kScreenWidth;
        engine.screenHeight = kScreenHeight;
        engine.headless = true;
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
        engine::PlayerPrefs::Open(dir / "data");
        engine::PlayerPrefs::SetInt("SAVED_LEVEL_CH1", level - 1);
        Tamsel::Random::SetSeedOverride(kSeed);
        engine::Random::InitState(kSeed);
        engine::SdlBackendOptions options;
        options.offscreen = true;
        backend = engine::SdlBackend::Create(options);
        if (!backend) {
            return;
        }
        engine.backend = backend.get();
        const std::string first = app::RegisterGame(engine, {});
        if (!first.empty()) {
            engine.LoadScene(first);
        }
        // Only the benchmark draws: the steps on the way there need no pixels.
        app::Runner runner(engine, *backend, false);
        app::ScriptDriver driver(runner, std::nullopt);
        size_t from = 0;
        while (from < script.size()) {
            const size_t end = script.find('\n', from);
            bool quit = false;
            driver.Execute(script.substr(from, end - from), quit);
            from = end == std::string::npos ? script.size() : end + 1;
        }
    }
    ~PlayScreen() {
        engine::HttpRequest::ShutdownAll();
        engine::MainThread::Clear();
        engine.DestroyAll();
        engine.backend = nullptr;
        backend.reset();
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    std::filesystem::path dir;
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
};

// From the menu to the play screen of the saved level, at rest.
inline const char* const kToPlay = "wait 3\ntapui StartButton_Bridge\nwait 1.5\n";

// Triangles in pixels of a `width` x `height` target, ready for SDL_RenderGeometry.
struct BareMesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int Triangles() const { return static_cast<int>(indices.size() / 3); }
};

// The world sprites the engine would draw this frame that `keep` accepts, mapped through the
// main camera exactly as the backend maps them (fringe vertices one pixel out).
inline BareMesh WorldMesh(engine::Engine& engine, int width, int height,
                          const std::function<bool(const engine::Sprite&)>& keep) {
    BareMesh mesh;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        return mesh;
    }
    engine::RenderList list;
    list.Build(engine);
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * cam->aspect();
    const engine::Vec3 c = cam->transform().position();
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const float kx = w / (2 * halfW), ky = h / (2 * halfH);
    const engine::Affine view{kx, 0, 0, -ky, w / 2 - c.x * kx, h / 2 + c.y * ky, 0};
    const auto byte = [](float f) {
        return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f);
    };
    for (const engine::WorldDrawItem& item : list.World()) {
        if (item.sprite->texture || !keep(*item.sprite)) {
            continue;
        }
        const engine::Affine m = view * item.world;
        const engine::Affine normals = m.Inverse();  // its transpose maps the fringe normals
        const int base = static_cast<int>(mesh.vertices.size());
        for (const engine::SpriteVertex& v : item.sprite->vertices) {
            float x = m.a * v.pos.x + m.c * v.pos.y + m.tx;
            float y = m.b * v.pos.x + m.d * v.pos.y + m.ty;
            if (v.feather.x != 0 || v.feather.y != 0) {
                const float nx = normals.a * v.feather.x + normals.b * v.feather.y;
                const float ny = normals.c * v.feather.x + normals.d * v.feather.y;
                const float len = std::sqrt(nx * nx + ny * ny);
                if (len > 0) {
                    x += nx / len;
                    y += ny / len;
                }
            }
            const engine::Rgba k = item.color;
            mesh.vertices.push_back({{x, y},
                                     {byte(v.color.r * k.r), byte(v.color.g * k.g),
                                      byte(v.color.b * k.b), byte(v.color.a * k.a)},
                                     {0, 0}});
        }
        for (uint32_t i : item.sprite->indices) {
            mesh.indices.push_back(base + static_cast<int>(i));
        }
    }
    return mesh;
}

// A cell's face (free or occupied) or its outline: what a player sees of the empty board.
inline bool IsCellFaceOrOutline(const engine::Sprite& s) {
    return s.name == "GridFace" || s.name == "GridSnapFace" || s.name == "GridOutline";
}

}  // namespace bench
