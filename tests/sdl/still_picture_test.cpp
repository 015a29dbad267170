// The kept picture of the board's still part, on a real play screen: every frame drawn from
// it looks like a fresh drawing of the whole scene, through a carry, a drop, a hint, a theme
// fade, a clear and a change of the game area; while a group is carried the board is copied,
// not drawn. And the view's culling keeps every cell that shows.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/board_fixture.h"
#include "engine/backend/sdl/scene_drawer.h"
#include "engine/render_list.h"
#include "ui/theme/theme_manager.h"

namespace {

using engine::sdl::SceneDrawer;

// A drawer on a surface of its own, so neither drawer's textures or targets touch the other's.
struct DrawnScreen {
    explicit DrawnScreen(bool keepStill) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (renderer) {
            drawer = std::make_unique<SceneDrawer>(renderer.get(), "");
            drawer->keepStill = keepStill;
        }
    }
    ~DrawnScreen() {
        drawer.reset();
        renderer.reset();
    }
    const uint8_t* Pixels() const { return static_cast<const uint8_t*>(surface->pixels); }

    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<SceneDrawer> drawer;
};

class StillPictureTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        kept = std::make_unique<DrawnScreen>(true);
        fresh = std::make_unique<DrawnScreen>(false);
        ASSERT_NE(kept->drawer, nullptr);
        ASSERT_NE(fresh->drawer, nullptr);
        // A start, a loose pair and an end: fixed tiles, a group to carry and free cells.
        Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {20, 1, 1, 1}, {12, 0, 1, 2}}));
    }
    void TearDown() override {
        kept.reset();
        fresh.reset();
        BoardFixture::TearDown();
    }

    // Both drawers draw the current frame; the largest difference of a colour channel.
    int DrawBoth() {
        const SDL_Rect* at = area ? &*area : nullptr;
        kept->drawer->Draw(engine, true, at);
        fresh->drawer->Draw(engine, true, at);
        const size_t bytes = static_cast<size_t>(kept->surface->pitch) * 960;
        int worst = 0;
        for (size_t i = 0; i < bytes; ++i) {
            if (i % 4 != 3) {  // the unused byte of XRGB
                worst = std::max(worst, std::abs(int{kept->Pixels()[i]} - int{fresh->Pixels()[i]}));
            }
        }
        return worst;
    }
    // `n` frames, each drawn both ways and compared. Art at rest draws from a texture that
    // may differ from its mesh by a shade, and the two drawers need not bake on the same
    // frames; anything stale differs by far more.
    void FramesCompared(int n, const char* what) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            ASSERT_LE(DrawBoth(), 3) << what << ", frame " << i;
        }
    }
    int64_t Redraws() const { return kept->drawer->Still().Redraws(); }

    std::unique_ptr<DrawnScreen> kept, fresh;
    std::optional<SDL_Rect> area;
};

TEST_F(StillPictureTest, EveryChangeToTheBoardShowsAsAFreshDrawingWouldShowIt) {
    FramesCompared(30, "at rest");
    ASSERT_GE(Redraws(), 1) << "a board at rest is kept";

    // Carried: the board under the group is copied from the kept picture.
    const TileBase* tile = Tile(1);
    const engine::Vec2 from = ScreenOf(tile->transform().position());
    const engine::Vec2 to = ScreenOf(Cell(3, 5)->Center);
    Press(from);
    ASSERT_LE(DrawBoth(), 3) << "picked up";
    FramesCompared(2, "just picked up");
    const int64_t carryStart = Redraws();
    for (int i = 1; i <= 12; ++i) {
        const float f = static_cast<float>(i) / 12.0f;
        Move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        ASSERT_LE(DrawBoth(), 3) << "carried, step " << i;
        EXPECT_LT(kept->drawer->Triangles(), fresh->drawer->Triangles())
            << "the resting board is one copy, step " << i;
    }
    EXPECT_EQ(Redraws(), carryStart) << "nothing under the carried group changed";

    struct Change {
        const char* what;
        std::function<void()> make;
        int frames;
        bool rests;  // comes to rest within its frames, so the picture is kept again
        bool local;  // touches a few cells: only their part of the picture is drawn again
    };
    const Change changes[] = {
        {"a drop", [&] { Release(to); }, 40, true, true},
        {"a hint", [&] { Cell(-2, 3)->ShowHint(); }, 30, true, true},
        {"a theme fade", [&] { ThemeManager::Instance()->SetSelectedTheme(ThemeType::Dark); }, 45,
         true, false},
        {"a narrower game area",
         [&] {
             area = SDL_Rect{30, 0, 480, 960};
         },
         3, true, false},
        {"a resized screen", [&] { engine.screenWidth = 600; }, 3, true, false},
        // The cells keep hopping and sinking a while: drawn directly all along.
        {"a clear",
         [&] {
             std::vector<VirtualGrid*> used{Cell(0, 0), Cell(1, 2)};
             Grid().ClearEvent(used);
         },
         60, false, false},
    };
    for (const Change& c : changes) {
        const int64_t before = Redraws();
        const int64_t partsBefore = kept->drawer->Still().PartRedraws();
        c.make();
        ASSERT_LE(DrawBoth(), 3) << c.what << ", at once";
        FramesCompared(c.frames, c.what);
        if (c.rests) {
            EXPECT_GT(Redraws(), before) << c.what << " is kept anew once it rests";
        }
        if (c.local) {
            EXPECT_GT(kept->drawer->Still().PartRedraws(), partsBefore)
                << c.what << " draws only its part again";
        }
    }
}

// The view's culling leaves out only what lies wholly outside it: every cell whose face
// reaches into the screen is drawn, and the cells the framing keeps beyond it are not.
TEST_F(StillPictureTest, CullingKeepsEveryCellThatShowsAndOnlyThose) {
    // The cells the framing keeps beyond the view, handed out as a drop there would.
    for (int32_t x = -30; x <= 30; ++x) {
        for (int32_t y = -40; y <= 40; ++y) {
            Grid().GetGrid(x, y);
        }
    }
    engine::RenderList list;
    list.Build(engine);
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vec3 lo = cam->ScreenToWorldPoint({0, 0, 0});
    const engine::Vec3 hi = cam->ScreenToWorldPoint(
        {static_cast<float>(engine.screenWidth), static_cast<float>(engine.screenHeight), 0});
    int shown = 0, beyond = 0;
    for (const VirtualGrid* cell : Grid().Grids) {
        const engine::SpriteRenderer* face = cell->Base.Get();
        ASSERT_NE(face, nullptr);
        const engine::Vec3 at = face->transform().position();
        const bool drawn =
            std::any_of(list.World().begin(), list.World().end(), [&](const auto& i) {
                return i.sprite == face->sprite.get() && std::fabs(i.world.tx - at.x) < 1e-4f &&
                       std::fabs(i.world.ty - at.y) < 1e-4f;
            });
        // A cell's face reaches half a unit from its centre; one wholly past the edge is out.
        const bool inside =
            at.x > lo.x - 0.4f && at.x < hi.x + 0.4f && at.y > lo.y - 0.4f && at.y < hi.y + 0.4f;
        const bool outside =
            at.x < lo.x - 0.8f || at.x > hi.x + 0.8f || at.y < lo.y - 0.8f || at.y > hi.y + 0.8f;
        if (inside) {
            ++shown;
            EXPECT_TRUE(drawn) << "cell (" << cell->X << ", " << cell->Y << ") shows";
        } else if (outside) {
            ++beyond;
            EXPECT_FALSE(drawn) << "cell (" << cell->X << ", " << cell->Y << ") is off screen";
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(beyond, 0) << "the framing keeps cells past the view";
}

}  // namespace
