// Text as the SDL backend draws it: a left-anchored label hugs the right end of its box in a
// right-to-left language; a label far too long for its box draws no ink outside it; and a
// panel of every shipped script is written as a picture (text-shots/scripts.png beside the
// tests) to be looked at.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/rect_transform.h"
#include "engine/text/text_settings.h"

namespace {

using engine::GameObject;

// Pixels whose colour differs from the backdrop: their bounding box.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool Any() const { return right >= 0; }
};

class TextDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
        drawer = std::make_unique<engine::sdl::SceneDrawer>(renderer.get(), "");
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = {0, 0,
                                                                                              0, 1};
        canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::text::Settings().SetRightToLeft(false);
        drawer.reset();
        renderer.reset();
        surface.reset();
    }
    engine::Text* Label(const std::string& text, engine::Vec2 at, engine::Vec2 size, float font,
                        engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
        GameObject* obj = GameObject::CreateUI("Label", canvas);
        auto& rt = static_cast<engine::RectTransform&>(obj->transform());
        rt.SetAnchoredPosition(at);
        rt.sizeDelta = size;
        auto* t = obj->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = font;
        t->alignment = anchor;
        return t;
    }
    Ink InkIn(int x0, int y0, int x1, int y1) const {
        Ink ink;
        const auto* px = static_cast<const uint32_t*>(surface->pixels);
        for (int y = std::max(0, y0); y < std::min(surface->h, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(surface->w, x1); ++x) {
                if ((px[y * surface->pitch / 4 + x] & 0xFFFFFF) != 0) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
            }
        }
        return ink;
    }
    Ink AllInk() const { return InkIn(0, 0, surface->w, surface->h); }

    engine::Engine engine;
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<engine::sdl::SceneDrawer> drawer;
    GameObject* canvas = nullptr;
};

TEST_F(TextDrawingTest, ALeftAnchoredLabelHugsTheRightEndInARightToLeftLanguage) {
    // The box spans the width; the canvas is twice the surface's pixels, so 1000 units are
    // 500 pixels, centred.
    Label("مرحبا", {0, 0}, {1000, 120}, 60, engine::TextAnchor::MiddleLeft);
    drawer->Draw(engine);
    const Ink ltr = AllInk();
    ASSERT_TRUE(ltr.Any());
    EXPECT_LT(ltr.right, surface->w / 2) << "left to right: at the left end";
    engine::text::Settings().SetRightToLeft(true);
    drawer->Draw(engine);
    const Ink rtl = AllInk();
    ASSERT_TRUE(rtl.Any());
    EXPECT_GT(rtl.left, surface->w / 2) << "right to left: at the right end";
}

TEST_F(TextDrawingTest, TextFarTooLongForItsBoxDrawsNoInkOutsideIt) {
    std::string longText;
    for (int i = 0; i < 30; ++i) {
        longText += "Donaudampfschifffahrt 長い文章 طويل ";
    }
    // 400 x 100 units at half scale: 200 x 50 pixels around the centre.
    Label(longText, {0, 0}, {400, 100}, 48);
    drawer->Draw(engine);
    const Ink inside = InkIn(170, 455, 370, 505);
    ASSERT_TRUE(inside.Any());
    const Ink all = AllInk();
    EXPECT_GE(all.left, 170);
    EXPECT_LE(all.right, 370);
    EXPECT_GE(all.top, 455);
    EXPECT_LE(all.bottom, 505);
}

TEST_F(TextDrawingTest, EveryShippedScriptIsDrawnAsAPicture) {
    const char* lines[] = {
        "English · Español ¿Qué? · Português ção",
        "Français œ « » · Deutsch Straße · Italiano è",
        "Русский язык · Türkçe ğış İ",
        "العربية: اسحب المجموعة ١٢٣",
        "हिन्दी: समूह को खींचें क्षत्रिय",
        "日本語：グループをドラッグ",
        "한국어: 그룹을 끌어 놓으세요",
        "中文：把方块组拖到网格上",
        "Emoji ☀ ✨ 🦊 🧩 🫠 🪼",
    };
    float y = 800;
    for (const char* line : lines) {
        Label(line, {0, y}, {1040, 150}, 56);
        y -= 180;
    }
    drawer->Draw(engine);
    // Every line inks its own band.
    for (int i = 0; i < 9; ++i) {
        const int bandCentre = 480 - static_cast<int>((800 - 180 * i) / 2);
        EXPECT_TRUE(InkIn(0, bandCentre - 30, 540, bandCentre + 30).Any()) << lines[i];
    }
    const std::filesystem::path dir = std::filesystem::current_path() / "text-shots";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(IMG_SavePNG(surface.get(), (dir / "scripts.png").c_str()), 0);
}

}  // namespace
