// Render benchmark: one frame of 20,000 diamond cells and one of a trimmed board (cells, tiles
// on a higher layer, a few labels) through the SDL backend's software renderer, each against a
// bare loop that sends the same triangles straight to SDL_RenderGeometry from a vertex buffer
// built once. The engine's frame should stay within 1.2 x of the bare loop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/render_settings.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"

namespace {

using engine::GameObject;
using engine::Rgba;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kCellW = 0.5f, kCellH = 0.3f;

struct Placed {
    engine::SpritePtr sprite;
    engine::Vec2 pos;
    Rgba color;
    std::string layer;
};

struct Label {
    std::string text;
    engine::Vec2 pos;  // canvas units from the centre
    float size;
};

struct Scene {
    float cameraSize = 5;
    std::vector<Placed> sprites;
    std::vector<Label> labels;
};

// A diamond lattice of `cols` x `rows` cells centred on the origin.
void AddCells(Scene& s, int cols, int rows) {
    const engine::SpritePtr cell = engine::MakeDiamond("Cell", kCellW, kCellH, {1, 1, 1, 1});
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const float px = (static_cast<float>(x) - cols / 2.0f + (y % 2) * 0.5f) * kCellW;
            const float py = (static_cast<float>(y) - rows / 2.0f) * kCellH / 2;
            const float shade = 0.5f + 0.5f * static_cast<float>((x * 7 + y * 3) % 10) / 10;
            s.sprites.push_back({cell, {px, py}, {shade, 0.6f, 1 - shade, 1}, "Default"});
        }
    }
}

Scene ManyCells() {
    Scene s;
    AddCells(s, 100, 200);  // 20,000 cells
    s.cameraSize = 200 * kCellH / 4 + 1;
    return s;
}

Scene TrimmedBoard() {
    Scene s;
    AddCells(s, 20, 30);  // 600 cells
    const engine::SpritePtr tile =
        engine::MakeDiamond("Tile", kCellW * 0.9f, kCellH * 0.9f, {1, 1, 1, 1});
    const engine::SpritePtr rim =
        engine::MakeDiamondOutline("TileRim", kCellW * 0.9f, kCellH * 0.9f, 0.03f, {1, 1, 1, 1});
    for (int i = 0; i < 20; ++i) {  // 40 tile parts: 20 bodies and their rims
        const engine::Vec2 p{(static_cast<float>(i % 5) - 2) * kCellW,
                             (static_cast<float>(i / 5) - 2) * kCellH};
        s.sprites.push_back({tile, p, Rgba::Hex(0xF2B33D), "Tiles"});
        s.sprites.push_back({rim, p, Rgba::Hex(0x5A3A10), "Tiles"});
    }
    s.labels = {{"Level 12", {0, 800}, 80},
                {"Hints 3", {-350, -850}, 48},
                {"Bridge", {350, -850}, 48},
                {"Tap a group to pick it up", {0, -700}, 40}};
    s.cameraSize = 3.2f;
    return s;
}

// The scene as engine objects drawn by the backend.
struct EngineScene {
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;

    explicit EngineScene(const Scene& scene) {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        backend = engine::SdlBackend::Create(options);
        engine.Render().SetSortingLayers({"Default", "Tiles"});
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->orthographicSize = scene.cameraSize;
        GameObject* board = GameObject::Create("Board");
        for (const Placed& p : scene.sprites) {
            auto* r =
                GameObject::Create(p.sprite->name, board)->AddComponent<engine::SpriteRenderer>();
            r->sprite = p.sprite;
            r->color = p.color;
            r->SetSortingLayerName(p.layer);
            r->transform().SetLocalPosition({p.pos.x, p.pos.y, 0});
        }
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        for (const Label& l : scene.labels) {
            GameObject* obj = GameObject::CreateUI(l.text, canvas);
            obj->rectTransform()->sizeDelta = {1000, l.size * 2};
            obj->rectTransform()->SetAnchoredPosition(l.pos);
            auto* t = obj->AddComponent<engine::Text>();
            t->text = l.text;
            t->fontSize = l.size;
        }
    }
};

// The same triangles, built once into one buffer, plus the labels as ready textures.
struct BareScene {
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    engine::sdl::FontPtr font;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    struct Quad {
        engine::sdl::TexturePtr texture;
        SDL_Vertex v[4];
    };
    std::vector<Quad> labels;

    explicit BareScene(const Scene& scene) {
        surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        const float k = kHeight / (2 * scene.cameraSize);
        for (const Placed& p : scene.sprites) {
            const int base = static_cast<int>(vertices.size());
            for (const engine::SpriteVertex& v : p.sprite->vertices) {
                const auto byte = [](float f) { return static_cast<Uint8>(f * 255 + 0.5f); };
                const float x = kWidth / 2.0f + (p.pos.x + v.pos.x) * k + v.feather.x;
                const float y = kHeight / 2.0f - (p.pos.y + v.pos.y) * k - v.feather.y;
                vertices.push_back({{x, y},
                                    {byte(v.color.r * p.color.r), byte(v.color.g * p.color.g),
                                     byte(v.color.b * p.color.b), byte(v.color.a * p.color.a)},
                                    {0, 0}});
            }
            for (uint32_t i : p.sprite->indices) {
                indices.push_back(base + static_cast<int>(i));
            }
        }
        font.reset(TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24));
        const float s = std::min(kWidth / 1080.0f, kHeight / 1920.0f);
        for (const Label& l : scene.labels) {
            TTF_SetFontSize(font.get(), static_cast<int>(l.size * s + 0.5f));
            engine::sdl::SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(font.get(), l.text.c_str(),
                                                                        {255, 255, 255, 255}, 500));
            Quad q;
            q.texture.reset(SDL_CreateTextureFromSurface(renderer.get(), text.get()));
            SDL_SetTextureBlendMode(q.texture.get(), SDL_BLENDMODE_BLEND);
            const float x0 = kWidth / 2.0f + l.pos.x * s - text->w / 2.0f;
            const float y0 = kHeight / 2.0f - l.pos.y * s - text->h / 2.0f;
            const float x1 = x0 + static_cast<float>(text->w),
                        y1 = y0 + static_cast<float>(text->h);
            const SDL_Color white{255, 255, 255, 255};
            q.v[0] = {{x0, y0}, white, {0, 0}};
            q.v[1] = {{x1, y0}, white, {1, 0}};
            q.v[2] = {{x1, y1}, white, {1, 1}};
            q.v[3] = {{x0, y1}, white, {0, 1}};
            labels.push_back(std::move(q));
        }
    }

    void Frame() {
        SDL_Renderer* r = renderer.get();
        SDL_SetRenderDrawColor(r, 26, 26, 26, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        for (const Quad& q : labels) {
            SDL_RenderGeometry(r, q.texture.get(), q.v, 4, kQuad, 6);
        }
        SDL_RenderFlush(r);
    }
};

void EngineFrame(benchmark::State& state, Scene (*make)()) {
    EngineScene scene(make());
    if (!scene.backend) {
        state.SkipWithError("no SDL backend");
        return;
    }
    scene.backend->Render(scene.engine);  // warm the text cache
    for (auto _ : state) {
        scene.backend->Render(scene.engine);
    }
    state.counters["draw_calls"] = scene.backend->LastDrawCalls();
}

void BareFrame(benchmark::State& state, Scene (*make)()) {
    if (TTF_Init() != 0) {
        state.SkipWithError("no SDL_ttf");
        return;
    }
    {
        BareScene scene(make());
        scene.Frame();
        for (auto _ : state) {
            scene.Frame();
        }
        state.counters["triangles"] = static_cast<double>(scene.indices.size() / 3);
    }
    TTF_Quit();
}

void BM_EngineManyCells(benchmark::State& s) {
    EngineFrame(s, ManyCells);
}
void BM_BareManyCells(benchmark::State& s) {
    BareFrame(s, ManyCells);
}
void BM_EngineTrimmedBoard(benchmark::State& s) {
    EngineFrame(s, TrimmedBoard);
}
void BM_BareTrimmedBoard(benchmark::State& s) {
    BareFrame(s, TrimmedBoard);
}

BENCHMARK(BM_EngineManyCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareManyCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTrimmedBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTrimmedBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
