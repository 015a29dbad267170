// The drawer's caches: a string is rendered once however often it is drawn or recoloured and
// is released once unused; a texture shared by many sprites is uploaded once; a steady scene
// of one texture needs one draw call.
#include "engine/backend/sdl/scene_drawer.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"

namespace {

using engine::GameObject;

class SceneDrawerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
        drawer = std::make_unique<engine::sdl::SceneDrawer>(renderer.get(), "");
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        drawer.reset();
        renderer.reset();
        surface.reset();
        TTF_Quit();
    }
    engine::Text* Label(const char* text) {
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        auto* t = GameObject::CreateUI("Label", canvas)->AddComponent<engine::Text>();
        t->text = text;
        return t;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            drawer->Draw(engine);
        }
    }

    engine::Engine engine;
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<engine::sdl::SceneDrawer> drawer;
};

TEST_F(SceneDrawerTest, TextIsRenderedOnceAndReleasedWhenUnused) {
    engine::Text* label = Label("Score");
    Frames(3);
    EXPECT_EQ(drawer->Texts().Size(), 1u);
    label->color = {1, 0, 0, 0.5f};  // a tint, not a new string
    Frames(3);
    EXPECT_EQ(drawer->Texts().Size(), 1u);
    label->text = "Score!";
    Frames(1);
    EXPECT_EQ(drawer->Texts().Size(), 2u);
    label->gameObject().SetActive(false);
    Frames(400);
    EXPECT_EQ(drawer->Texts().Size(), 0u);
}

TEST_F(SceneDrawerTest, SharedTextureUploadsOnceAndBatchesIntoOneCall) {
    auto tex = std::make_shared<engine::TextureData>();
    tex->width = tex->height = 1;
    tex->rgba = {255, 255, 255, 255};
    tex->id = engine::NextSpriteId();
    const engine::SpritePtr sprite = engine::MakeTextureSprite("icon", tex, {1, 1});
    for (int i = 0; i < 50; ++i) {
        auto* r = GameObject::Create("icon")->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->transform().SetPosition(
            {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 4, 0});
    }
    Frames(2);
    EXPECT_EQ(drawer->Textures().Size(), 1u);
    EXPECT_EQ(drawer->DrawCalls(), 1);
}

}  // namespace
