// The drawer's caches: a string is rendered once however often it is drawn or recoloured and
// is released once unused; a texture shared by many sprites is uploaded once; a steady scene
// of one texture needs one draw call; layered art at rest draws as one quad that looks like
// its mesh, and art that keeps scaling stays a mesh.
#include "engine/backend/sdl/scene_drawer.h"

#include "engine/backend/sdl/art_cache.h"
#include "engine/backend/sdl/geometry_batch.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/rect_transform.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Vec2;

// A button face: a soft shadow, a body, a see-through highlight and a badge on top.
engine::SpritePtr LayeredButton() {
    engine::SpriteBuilder b;
    // Parts go in back to front, since later ones paint over earlier ones. The translucent shadow
    // and highlight make the result depend on that order, so a wrongly blended bake would show.
    b.AddRoundedRect({3, -4}, {100, 60}, 14, {0, 0, 0, 0.35f});
    b.AddRoundedRect({0, 0}, {100, 60}, 14, {0.95f, 0.55f, 0.2f, 1});
    b.AddRoundedRect({0, 12}, {84, 22}, 10, {1, 1, 1, 0.45f});
    b.AddCircle({34, -14}, 11, {0.2f, 0.4f, 0.9f, 0.8f});
    return b.Build("button");
}

// A disc icon: a ring round a half-transparent core.
engine::SpritePtr RingedDisc() {
    engine::SpriteBuilder b;
    b.AddCircle({0, 0}, 40, {0.1f, 0.7f, 0.5f, 0.6f});
    b.AddCircleRing({0, 0}, 46, 6, {1, 1, 1, 1});
    b.AddRoundedRect({0, 0}, {30, 30}, 6, {0.9f, 0.2f, 0.3f, 1});
    return b.Build("disc");
}

// Takes a copy because the next draw overwrites the surface. Whole rows are copied by pitch, which
// for 540 pixels of 4 bytes is at least 2160 bytes each.
std::vector<uint8_t> Pixels(SDL_Surface* s) {
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    return {p, p + static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h)};
}

// The largest gap in one colour channel at one byte position, so a single pixel off by 200 against
// 197 gives 3 however well the rest agrees. Only the shared length is compared, and two empty
// inputs give 0.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i % 4 != 3) {  // the unused byte of XRGB
            worst = std::max(worst, std::abs(int{a[i]} - int{b[i]}));
        }
    }
    return worst;
}

class SceneDrawerTest : public testing::Test {
protected:
    void SetUp() override {
        // A software renderer paints straight into this surface's memory, so the tests can read
        // pixels back with no window or display. The renderer does not own the surface, which must
        // outlive it.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
        drawer = std::make_unique<engine::sdl::SceneDrawer>(renderer.get(), "");
        // Place reads Camera::main() when it makes its canvas, so a camera has to exist before a
        // test adds any UI art.
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // Released in reverse order of creation: the drawer works through a raw renderer pointer,
        // and the renderer paints into the surface.
        drawer.reset();
        renderer.reset();
        surface.reset();
    }
    engine::Text* Label(const char* text) {
        // This local canvas hides the fixture's member of the same name, so each label gets a
        // canvas of its own, apart from the one Place shares between images.
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        auto* t = GameObject::CreateUI("Label", canvas)->AddComponent<engine::Text>();
        t->text = text;
        return t;
    }
    engine::Image* Place(engine::SpritePtr sprite, Vec2 at, Vec2 size, Rgba tint) {
        // The canvas is made on the first call and reused after that. A test that destroys all
        // objects must set the member back to null, or the next call would parent to a dead
        // object.
        if (!canvas) {
            engine::Camera::main()->backgroundColor = {0.25f, 0.3f, 0.55f, 1};
            canvas = GameObject::Create("Canvas", nullptr, true);
            canvas->AddComponent<engine::Canvas>();
        }
        GameObject* obj = GameObject::CreateUI("Art", canvas);
        // The cast is unchecked; it holds because CreateUI objects carry a RectTransform, which
        // plain Create objects need not.
        auto& rt = static_cast<engine::RectTransform&>(obj->transform());
        rt.SetAnchoredPosition(at);
        rt.sizeDelta = size;
        auto* image = obj->AddComponent<engine::Image>();
        image->sprite = std::move(sprite);
        image->color = tint;
        return image;
    }
    GameObject* PlaceInWorld(engine::SpritePtr sprite, Vec2 at, Vec2 size, Rgba tint) {
        auto* r = GameObject::Create("Art")->AddComponent<engine::SpriteRenderer>();
        r->transform().SetPosition({at.x, at.y, 0});
        // World size comes from scale: wanted size over the sprite's own size, so a sprite 2 units
        // wide asked to be 0.5 wide gets 0.25. The size is read here, before the sprite is moved
        // from below.
        r->transform().SetLocalScale({size.x / sprite->size.x, size.y / sprite->size.y, 1});
        r->sprite = std::move(sprite);
        r->color = tint;
        return &r->gameObject();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            drawer->Draw(engine);
        }
    }

    // Members are destroyed from the bottom up, so the engine, declared first, outlives everything
    // here that draws its scene.
    engine::Engine engine;
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<engine::sdl::SceneDrawer> drawer;
    // Borrowed from the engine, not owned; null until Place first needs it.
    GameObject* canvas = nullptr;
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
    // The old string has only just gone out of use and is still held beside the new one, hence
    // two.
    EXPECT_EQ(drawer->Texts().Size(), 2u);
    label->gameObject().SetActive(false);
    // The test sets only an upper bound: after 400 draws without the label both strings must be
    // gone. The exact lifetime is left open.
    Frames(400);
    EXPECT_EQ(drawer->Texts().Size(), 0u);
}

TEST_F(SceneDrawerTest, SharedTextureUploadsOnceAndBatchesIntoOneCall) {
    auto tex = std::make_shared<engine::TextureData>();
    tex->width = tex->height = 1;
    tex->rgba = {255, 255, 255, 255};
    tex->id = engine::NextSpriteId();
    const engine::SpritePtr sprite = engine::MakeTextureSprite("icon", tex, {1, 1});
    // Five columns by ten rows, using integer division for the row: i = 0 lands at (-2, -4) and i
    // = 49 at (2, 5).
    for (int i = 0; i < 50; ++i) {
        auto* r = GameObject::Create("icon")->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->transform().SetPosition(
            {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 4, 0});
    }
    // The second frame shows that nothing is uploaded again, and that the draw call count covers
    // one frame rather than adding up.
    Frames(2);
    EXPECT_EQ(drawer->Textures().Size(), 1u);
    EXPECT_EQ(drawer->DrawCalls(), 1);
}

struct BakeCase {
    const char* label;
    // A maker rather than a finished sprite, so each case builds new art and its first draw has no
    // earlier bake to find.
    engine::SpritePtr (*art)();
    bool world;  // a sprite renderer in world units, else a UI image in canvas units
    // The canvas draws at half scale and the camera at 96 px a unit, so these land between
    // pixels and scale by odd amounts.
    Vec2 at;
    Vec2 size;
    Rgba tint;
};

TEST_F(SceneDrawerTest, ArtAtRestDrawsAsOneQuadThatLooksLikeItsMesh) {
    // Worked sizes: a 273.3 unit wide image covers 136.65 pixels at half scale, and 1.23 world
    // units cover 118.08 pixels at 96 a unit.
    const BakeCase cases[] = {
        {"button at a fractional place",
         LayeredButton,
         false,
         {-101.37f, 240.81f},
         {273.3f, 163.9f},
         {1, 1, 1, 1}},
        {"tinted disc, odd scale",
         RingedDisc,
         false,
         {57.9f, -311.23f},
         {151.7f, 151.7f},
         {0.6f, 0.9f, 1, 1}},
        {"small button, squashed",
         LayeredButton,
         false,
         {3.06f, 0.5f},
         {97.1f, 40.3f},
         {1, 0.8f, 0.7f, 1}},
        {"disc in the world", RingedDisc, true, {-1.013f, 2.377f}, {1.23f, 1.23f}, {1, 1, 0.8f, 1}},
    };
    for (const BakeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::SpritePtr art = c.art();
        GameObject* shown = c.world ? PlaceInWorld(art, c.at, c.size, c.tint)
                                    : &Place(art, c.at, c.size, c.tint)->gameObject();
        const int meshTriangles = static_cast<int>(art->indices.size() / 3);
        // Ensures the art meets the cache's triangle minimum before the test expects a bake of it.
        ASSERT_GE(meshTriangles, static_cast<int>(engine::sdl::ArtCache::kMinTriangles));

        drawer->Draw(engine);  // first sight: the mesh
        EXPECT_EQ(drawer->Triangles(), meshTriangles);
        // Copied now, while the surface still holds the mesh picture that the baked one is
        // compared with.
        const std::vector<uint8_t> mesh = Pixels(surface.get());
        drawer->Draw(engine);  // seen twice at rest: baked
        drawer->Draw(engine);
        EXPECT_EQ(drawer->Triangles(), 2);
        EXPECT_EQ(drawer->Art().Size(), 1u);
        // Blending the layers into a texture and then onto the picture rounds at different points
        // than blending each layer directly, so a few levels of 255 are allowed.
        EXPECT_LE(LargestDifference(mesh, Pixels(surface.get())), 3);

        // The triangle and art counts cover the whole frame, so this art has to be hidden and
        // released before the next case can expect exactly 2 and 1.
        shown->SetActive(false);
        for (int i = 0; i < 400 && drawer->Art().Size() > 0; ++i) {
            drawer->Draw(engine);
        }
        EXPECT_EQ(drawer->Art().Size(), 0u) << "unused art is released";
    }
}

TEST_F(SceneDrawerTest, ArtThatKeepsScalingStaysAMesh) {
    // The sprite is moved into the image, so its indices are read back through the image.
    engine::Image* image = Place(LayeredButton(), {10.3f, 20.7f}, {200, 120}, {1, 1, 1, 1});
    const int meshTriangles = static_cast<int>(image->sprite->indices.size() / 3);
    for (int i = 0; i < 5; ++i) {
        // Runs 0.6, 0.7, 0.8, 0.9, 1.0: no two frames in a row share a scale, so the art never
        // counts as being at rest.
        const float s = 0.6f + 0.1f * static_cast<float>(i);
        image->transform().SetLocalScale({s, s, 1});
        drawer->Draw(engine);
        EXPECT_EQ(drawer->Triangles(), meshTriangles);
    }
    EXPECT_EQ(drawer->Art().Size(), 0u);
}

TEST_F(SceneDrawerTest, BakedArtStaysWithinItsByteCapByDroppingTheLeastRecentlyDrawn) {
    // At half scale the disc bakes into 53 x 53 pixels: room for four. A bake does not
    // depend on the whole pixel it lands on, so each place has a phase of its own.
    constexpr size_t kOne = 53 * 53 * 4;
    // One bake is 53 * 53 * 4 = 11,236 bytes and the cap is four and a half of them, 50,562. Four
    // take 44,944 and fit; five would take 56,180.
    engine::sdl::ArtCache art(renderer.get(), 4 * kOne + kOne / 2);
    engine::sdl::GeometryBatch batch;
    const engine::SpritePtr disc = RingedDisc();
    // Runs on across all the places, so the cache sees frame numbers that only rise.
    int64_t frame = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const float x = 40.0f + 70.25f * static_cast<float>(i);
        // Half scale with y flipped, because sprite y points up and SDL's y points down, then
        // moved to (x, 300.5).
        const engine::Affine m{0.5f, 0, 0, -0.5f, x, 300.5f, 0};
        // The first frame draws the mesh, the second sees it again at rest and bakes it after the
        // flush, and the third draws the quad, which gives the 2 triangles checked below.
        for (int f = 0; f < 3; ++f) {
            art.BeginFrame(frame++);
            batch.Begin(renderer.get());
            art.Draw(*disc, m, {1, 1, 1, 1}, batch);
            // The frame's own geometry goes out before the same batch is handed over for baking.
            batch.Flush();
            art.BakePending(batch);
        }
        EXPECT_EQ(batch.Triangles(), 2);
        EXPECT_LE(art.Bytes(), 4 * kOne);
        EXPECT_EQ(art.Size(), static_cast<size_t>(std::min(i + 1, 4)));
    }
}

TEST_F(SceneDrawerTest, ManyArtsComingToRestAtOnceBakeOverSeveralFrames) {
    engine::sdl::ArtCache art(renderer.get());
    engine::sdl::GeometryBatch batch;
    const engine::SpritePtr disc = RingedDisc();
    // Two more than one frame may bake, so some must wait for a later frame.
    constexpr size_t kArts = engine::sdl::ArtCache::kMaxBakesPerFrame + 2;
    const auto frame = [&](int64_t n) {
        art.BeginFrame(n);
        batch.Begin(renderer.get());
        for (size_t i = 0; i < kArts; ++i) {
            const float x = 40.0f + 50.125f * static_cast<float>(i);  // a phase each
            art.Draw(*disc, {0.5f, 0, 0, -0.5f, x, 300.5f, 0}, {1, 1, 1, 1}, batch);
        }
        batch.Flush();
        art.BakePending(batch);
    };
    // The first sight only records the arts; the second frame bakes up to the limit and the third
    // bakes the two left over.
    frame(0);
    EXPECT_EQ(art.Size(), 0u);
    frame(1);
    EXPECT_EQ(art.Size(), engine::sdl::ArtCache::kMaxBakesPerFrame);
    frame(2);
    EXPECT_EQ(art.Size(), kArts);
}

TEST_F(SceneDrawerTest, ABatchOverManyRunsDrawsEveryMeshWholeAndInOrder) {
    // Overlapping discs enough for several runs and queue flushes, against each disc drawn
    // as a batch of its own: a mesh split, lost or drawn out of order shows in the pixels.
    const engine::SpritePtr disc = RingedDisc();
    const size_t perDisc = disc->indices.size();
    // Rounding down and adding one puts the total just past three full runs. With a limit of 6000
    // and 700 indices a disc, 18000 / 700 + 1 = 26 discs, or 18200 indices.
    const size_t discs = 3 * engine::sdl::GeometryBatch::kMaxRunIndices / perDisc + 1;
    const auto place = [](size_t i) {
        const auto k = static_cast<float>(i);
        // Neighbours sit about 19.7 pixels apart while a disc at 0.4 scale is about 37 wide, so
        // each overlaps the next and a swapped order changes the blend.
        return engine::Affine{0.4f, 0, 0, -0.4f, 30.5f + 17.25f * k, 100.0f + 9.5f * k, 0};
    };
    const Rgba tints[2] = {{1, 1, 1, 1}, {0.4f, 0.8f, 1, 0.7f}};
    engine::sdl::GeometryBatch batch;
    const auto draw = [&](bool together) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0xFF);
        SDL_RenderClear(renderer.get());
        batch.Begin(renderer.get());
        int calls = 0;
        for (size_t i = 0; i < discs; ++i) {
            if (!together) {
                // Begin restarts the batch's counts, which is why the calls of the separate discs
                // are summed by hand.
                batch.Begin(renderer.get());
            }
            batch.AddMesh(*disc, place(i), tints[i % 2], nullptr);
            if (!together) {
                batch.Flush();
                calls += batch.DrawCalls();
            }
        }
        batch.Flush();
        // SDL queues render commands, so they must be run before the surface's pixels are read.
        SDL_RenderFlush(renderer.get());
        return together ? batch.DrawCalls() : calls;
    };
    EXPECT_EQ(draw(false), static_cast<int>(discs));
    const std::vector<uint8_t> alone = Pixels(surface.get());
    EXPECT_GT(draw(true), 2);
    // This reads the counts of the last draw, so the combined one has to come second.
    EXPECT_EQ(batch.Triangles(), static_cast<int>(discs * perDisc / 3));
    // No tolerance here: the same triangles in the same order through the same renderer must give
    // identical bytes.
    EXPECT_EQ(LargestDifference(Pixels(surface.get()), alone), 0);
}

// A small scene of each kind of drawable: two world sprites, and on a faded canvas group an
// image and a label.
struct RestScene {
    // All borrowed from the engine and valid only within one case, since the scene is destroyed
    // and rebuilt for the next.
    engine::SpriteRenderer* sprite;
    engine::Image* image;
    engine::Text* label;
    engine::CanvasGroup* group;
    engine::Camera* camera;
};

struct ChangeCase {
    const char* label;
    // A plain function pointer is enough because the lambdas capture nothing and reach the scene
    // through the argument.
    void (*change)(RestScene&);
};

TEST_F(SceneDrawerTest, AFrameWithNothingWrittenGathersNothingAndEveryChangeDraws) {
    const ChangeCase cases[] = {
        {"moved",
         [](RestScene& s) {
             s.sprite->transform().SetLocalPosition({0.5f, 0, 0});
         }},
        {"scaled",
         [](RestScene& s) {
             s.sprite->transform().SetLocalScale({2, 2, 1});
         }},
        {"turned", [](RestScene& s) { s.sprite->transform().SetLocalRotation(30); }},
        {"hidden", [](RestScene& s) { s.image->gameObject().SetActive(false); }},
        {"disabled", [](RestScene& s) { s.sprite->SetEnabled(false); }},
        {"recoloured",
         [](RestScene& s) {
             s.image->color = Rgba{1, 0, 0, 1};
         }},
        {"new sprite", [](RestScene& s) { s.sprite->sprite = RingedDisc(); }},
        {"sorted on top", [](RestScene& s) { s.sprite->sortingOrder = 5; }},
        {"new text", [](RestScene& s) { s.label->text = "Level 2"; }},
        {"bold", [](RestScene& s) { s.label->bold = true; }},
        {"group faded", [](RestScene& s) { s.group->alpha = 0.25f; }},
        {"resized",
         [](RestScene& s) {
             s.image->gameObject().rectTransform()->sizeDelta = Vec2{9, 9};
         }},
        {"slid",
         [](RestScene& s) {
             s.image->gameObject().rectTransform()->SetAnchoredPosition({40, 0});
         }},
        {"camera zoomed", [](RestScene& s) { s.camera->orthographicSize = 3.0f; }},
        {"background",
         [](RestScene& s) {
             s.camera->backgroundColor = Rgba{0, 0, 0, 1};
         }},
        {"restacked", [](RestScene& s) { s.label->gameObject().SetSiblingIndex(0); }},
        {"destroyed", [](RestScene& s) { engine::Destroy(&s.image->gameObject()); }},
        {"added",
         [](RestScene&) {
             GameObject::Create("More")->AddComponent<engine::SpriteRenderer>()->sprite =
                 LayeredButton();
         }},
        {"tweened", [](RestScene& s) { engine::tween::Fade(*s.sprite, 0.5f, 0.1f); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // This also removes the camera made in SetUp, so a new one is created below before Place
        // asks for the main camera.
        engine.DestroyAll();
        canvas = nullptr;
        RestScene s{};
        s.camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        s.sprite = PlaceInWorld(RingedDisc(), {0, 0}, {1, 1}, {1, 1, 1, 1})
                       ->GetComponent<engine::SpriteRenderer>();
        // Over the sprite until the sprite sorts above it.
        PlaceInWorld(LayeredButton(), {0, 0}, {1, 1}, {1, 1, 1, 1})
            ->GetComponent<engine::SpriteRenderer>()
            ->sortingOrder = 1;
        s.image = Place(LayeredButton(), {0, 100}, {200, 120}, {1, 1, 1, 1});
        // The canvas exists only once Place has run, so the group is added after the image.
        s.group = canvas->AddComponent<engine::CanvasGroup>();
        s.group->alpha = 0.9f;
        s.label = GameObject::CreateUI("Label", canvas)->AddComponent<engine::Text>();
        s.label->text = "Level 1";
        // New objects get a step of their own before the baseline is taken, so the frames counted
        // below start from a settled scene.
        engine.Step(1.0 / 60);
        // With false, Draw may decline a frame whose picture has not changed, and its result tells
        // whether it drew.
        ASSERT_TRUE(drawer->Draw(engine, false));

        const int64_t gathered = drawer->Gathered();
        for (int i = 0; i < 5; ++i) {
            engine.Step(1.0 / 60);
            EXPECT_FALSE(drawer->Draw(engine, false));
        }
        // A false result alone would not show that the scene walk was skipped too, so the gather
        // count is checked as well.
        EXPECT_EQ(drawer->Gathered(), gathered) << "an unchanged frame walked the scene";

        c.change(s);
        engine.Step(1.0 / 60);  // a tween writes in the frame; a destroy ends the object
        engine.Step(1.0 / 60);
        EXPECT_TRUE(drawer->Draw(engine, false)) << "the change never reached the screen";
    }
}

TEST_F(SceneDrawerTest, WritingWhatIsAlreadyThereMarksNothing) {
    engine::Image* image = Place(LayeredButton(), {0, 0}, {100, 60}, {1, 1, 1, 1});
    engine::Text* label = Label("Score");
    // Uses up the marks left by building the scene; otherwise the last check would see those
    // instead of the writes below.
    ASSERT_TRUE(drawer->Draw(engine, false));
    const uint64_t revision = engine.PictureRevision();
    image->color = Rgba{1, 1, 1, 1};
    label->text = "Score";
    image->transform().SetLocalScale(image->transform().localScale());
    // Each write has to compare with the value already held; one that marked regardless would
    // raise the revision and cost a redraw.
    EXPECT_EQ(engine.PictureRevision(), revision);
    EXPECT_FALSE(drawer->Draw(engine, false));
}

}  // namespace
