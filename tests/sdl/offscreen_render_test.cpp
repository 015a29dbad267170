// The off-screen renderer draws a known scene and the pixels are read back: colours, the
// background, sorting, the vertical direction, anti-aliased edges, textures, UI and text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/render_settings.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"
#include "frame_capture.h"

namespace {

using engine::GameObject;
using engine::Rgba;
using quillory_test::FrameCapture;
using quillory_test::Near;
using quillory_test::Pixel;
using quillory_test::ToPixel;

const Rgba kBackground{0.1f, 0.2f, 0.3f, 1};
const Rgba kRed{0.9f, 0.1f, 0.1f, 1};
const Rgba kGreen{0.1f, 0.8f, 0.2f, 1};
// Camera size 5 on a 540 x 960 window: 96 pixels per world unit, origin at (270, 480).
constexpr int kCx = 270, kCy = 480, kUnit = 96;

// Leaves the window size at the options' default, 540 x 960. The pixel constants above depend on
// it, and the diamond test asserts it.
class OffscreenRender : public testing::Test {
protected:
    void SetUp() override {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        backend = engine::SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        // Later names draw over earlier ones, so "Top" covers "Default" whatever the order numbers
        // are.
        engine.Render().SetSortingLayers({"Default", "Top"});
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        // Half the visible height in world units: 10 units over 960 pixels makes the 96 pixels per
        // unit used throughout.
        cam->orthographicSize = 5;
        cam->backgroundColor = kBackground;
    }

    // Creates one object per sprite at the root. Where layer and order are equal, the object
    // placed later is drawn on top, so the order of calls matters in a test.
    engine::SpriteRenderer* Place(engine::SpritePtr sprite, engine::Vec3 pos,
                                  const std::string& layer = "Default", int order = 0) {
        // The name must be read here, as the next line moves the sprite away.
        auto* r = GameObject::Create(sprite->name)->AddComponent<engine::SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->transform().SetPosition(pos);
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    }

    FrameCapture Capture() {
        FrameCapture frame;
        // If the capture fails, the test goes on with an empty frame whose pixels all read as -1.
        EXPECT_TRUE(frame.Take(engine, *backend));
        return frame;
    }

    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
};

TEST_F(OffscreenRender, DiamondCentreHasItsColourAndOutsideIsBackground) {
    // Two units across, so the tips are 96 pixels from the centre and a point is inside while |dx|
    // + |dy| stays below 96. The probe at (80, 80) adds up to 160.
    Place(engine::MakeDiamond("cell", 2, 2, kRed), {0, 0, 0});
    const FrameCapture f = Capture();
    ASSERT_EQ(f.width(), 540);
    ASSERT_EQ(f.height(), 960);
    EXPECT_TRUE(Near(f.At(kCx, kCy), ToPixel(kRed))) << f.At(kCx, kCy);
    // Inside the bounding box but beyond the diamond's edge.
    EXPECT_TRUE(Near(f.At(kCx + 80, kCy + 80), ToPixel(kBackground))) << f.At(kCx + 80, kCy + 80);
    EXPECT_TRUE(Near(f.At(10, 10), ToPixel(kBackground)));
}

TEST_F(OffscreenRender, RendererColourTintsTheSprite) {
    // The sprite itself is white, so green can only come from the renderer's colour.
    Place(engine::MakeDiamond("cell", 2, 2, {1, 1, 1, 1}), {0, 0, 0})->color = kGreen;
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.At(kCx, kCy), ToPixel(kGreen))) << f.At(kCx, kCy);
}

// Two overlapping shapes, the red one created first. `firstOnTop` says whether red or green must
// show where they overlap.
struct OverlapCase {
    const char* label;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;
};

class OverlapTable : public OffscreenRender, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTable, SortingDecidesWhatIsOnTop) {
    const OverlapCase& c = GetParam();
    Place(engine::MakeDiamond("first", 2, 2, kRed), {0, 0, 0}, c.firstLayer, c.firstOrder);
    // Centred 24 pixels right of the diamond's middle, which is exactly where the test reads. Both
    // shapes cover that point, so only sorting decides its colour.
    Place(engine::MakeRoundedRect("second", 1, 1, 0, kGreen), {0.25f, 0, 0}, c.secondLayer,
          c.secondOrder);
    const FrameCapture f = Capture();
    const Pixel expected = ToPixel(c.firstOnTop ? kRed : kGreen);
    EXPECT_TRUE(Near(f.At(kCx + kUnit / 4, kCy), expected))
        << c.label << ": " << f.At(kCx + kUnit / 4, kCy);
}

// The rules in order of strength: layer first, then order within the layer, then creation. Top at
// -10 therefore still beats Default at 50, and two equal sprites leave the second one visible.
INSTANTIATE_TEST_SUITE_P(
    Sorting, OverlapTable,
    testing::Values(OverlapCase{"tree order breaks ties", "Default", 0, "Default", 0, false},
                    OverlapCase{"higher order on top", "Default", 3, "Default", 1, true},
                    OverlapCase{"higher layer beats order", "Top", -10, "Default", 50, true},
                    OverlapCase{"higher layer created later", "Default", 0, "Top", 0, false}));

TEST_F(OffscreenRender, WorldUpIsScreenUp) {
    // Three units up is 288 pixels above the centre. The matching point below must stay
    // background, so a picture drawn upside down fails both checks.
    Place(engine::MakeCircle("high", 0.5f, kRed), {0, 3, 0});
    Place(engine::MakeCircle("right", 0.5f, kGreen), {2, 0, 0});
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.At(kCx, kCy + 3 * kUnit), ToPixel(kRed))) << "upper half";
    EXPECT_TRUE(Near(f.At(kCx, kCy - 3 * kUnit), ToPixel(kBackground))) << "mirror stays empty";
    EXPECT_TRUE(Near(f.At(kCx + 2 * kUnit, kCy), ToPixel(kGreen))) << "right half";
    EXPECT_TRUE(Near(f.At(kCx - 2 * kUnit, kCy), ToPixel(kBackground)));
}

TEST_F(OffscreenRender, EdgesAreBlendedOverAboutAPixel) {
    Place(engine::MakeRoundedRect("square", 2, 2, 0, kRed), {0.0f, 0, 0});
    const FrameCapture f = Capture();
    // The right edge sits exactly at x = 270 + 96; the fringe spans one pixel beyond it.
    const int edge = kCx + kUnit;
    // Two pixels to either side of the edge the colours must already be pure, which keeps the
    // blended fringe narrow.
    EXPECT_TRUE(Near(f.At(edge - 2, kCy), ToPixel(kRed)));
    EXPECT_TRUE(Near(f.At(edge + 2, kCy), ToPixel(kBackground)));
    const Pixel mid = f.At(edge, kCy);
    // The edge pixel must differ from both colours by more than 10 in some channel, so neither a
    // hard edge nor a shifted one passes.
    EXPECT_FALSE(Near(mid, ToPixel(kRed), 10)) << mid;
    EXPECT_FALSE(Near(mid, ToPixel(kBackground), 10)) << mid;
}

TEST_F(OffscreenRender, CameraPositionMovesTheView) {
    // Moves the camera one unit right, to the same x as the dot, so the dot has to appear in the
    // middle of the window.
    engine::Camera::main()->transform().SetPosition({1, 0, -10});
    Place(engine::MakeCircle("dot", 0.5f, kRed), {1, 0, 0});
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.At(kCx, kCy), ToPixel(kRed)));
}

TEST_F(OffscreenRender, TextureRowsRunTopToBottom) {
    auto tex = std::make_shared<engine::TextureData>();
    tex->width = 2;
    tex->height = 2;
    tex->id = engine::NextSpriteId();
    // Top row red, bottom row green.
    tex->rgba = {230, 25, 25, 255, 230, 25, 25, 255, 25, 204, 51, 255, 25, 204, 51, 255};
    // Two texels over two units, so each is 96 pixels high. Reading 48 pixels above and below the
    // centre hits the middle of a texel row, away from any blending between them.
    Place(engine::MakeTextureSprite("icon", tex, {2, 2}), {0, 0, 0});
    // A second sprite with the same texture, 288 pixels higher and clear of the first, so one
    // texture is drawn twice in a frame.
    Place(engine::MakeTextureSprite("again", tex, {2, 2}), {0, 3, 0});
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.At(kCx, kCy + kUnit / 2), {230, 25, 25}, 6)) << f.At(kCx, kCy + kUnit / 2);
    EXPECT_TRUE(Near(f.At(kCx, kCy - kUnit / 2), {25, 204, 51}, 6)) << f.At(kCx, kCy - kUnit / 2);
}

class OffscreenUI : public OffscreenRender {
protected:
    void SetUp() override {
        // The base version is not run on its own when overridden; without it there would be no
        // backend, camera or sorting layers.
        OffscreenRender::SetUp();
        canvasObj = GameObject::Create("Canvas", nullptr, true);
        canvasObj->AddComponent<engine::Canvas>();
    }
    // An element centred at canvas offset `pos` (canvas units; 2 per window pixel here).
    GameObject* Element(const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
        // Canvas units are halved on the way to the window: an offset of 700 lies 350 pixels above
        // the centre, and a size of 800 x 200 covers 400 x 100 pixels.
        GameObject* obj = GameObject::CreateUI(name, canvasObj);
        obj->rectTransform()->sizeDelta = size;
        obj->rectTransform()->SetAnchoredPosition(pos);
        return obj;
    }
    // Both labels share text, size and box, so a difference in pixel count comes from the weight
    // alone.
    void AddLabel(const std::string& name, float y, bool bold) {
        auto* text = Element(name, {0, y}, {800, 200})->AddComponent<engine::Text>();
        text->text = "Quillory";
        text->fontSize = 120;
        text->bold = bold;
    }
    GameObject* canvasObj = nullptr;
};

TEST_F(OffscreenUI, TextDrawsGlyphsAndBoldDrawsMore) {
    AddLabel("Regular", 700, false);
    AddLabel("Bold", -700, true);
    const FrameCapture f = Capture();
    // Each element covers 400 x 100 window pixels, centred at y = 480 +- 350.
    const Pixel bg = ToPixel(kBackground);
    // Columns 270 +- 200 and rows 830 +- 50. The tolerance of 40 leaves out the faintest edge
    // pixels of the glyphs.
    const int regular = f.CountDifferent(70, 780, 470, 880, bg, 40);
    const int bold = f.CountDifferent(70, 80, 470, 180, bg, 40);
    EXPECT_GT(regular, 500);
    // A solid box would count all 40000 pixels; letters have to stay below half of that.
    EXPECT_LT(regular, 400 * 100 / 2) << "glyphs, not a filled box";
    EXPECT_GT(bold, regular);
}

TEST_F(OffscreenUI, ImageDrawsAboveTheWorldWithGroupAlpha) {
    // On the last sorting layer with a high order, so the panel covering it shows that UI is drawn
    // after the whole world.
    Place(engine::MakeDiamond("cell", 4, 4, kRed), {0, 0, 0}, "Top", 100);
    GameObject* panel = Element("Panel", {0, 0}, {200, 200});
    panel->AddComponent<engine::Image>()->color = kGreen;
    // 600 canvas units down is 300 pixels, below the diamond's lower tip at 192, so the faded
    // image lies over plain background.
    GameObject* faded = Element("Faded", {0, -600}, {200, 200});
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    faded->AddComponent<engine::Image>()->color = {1, 1, 1, 1};
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.At(kCx, kCy), ToPixel(kGreen))) << f.At(kCx, kCy);
    const Pixel bg = ToPixel(kBackground);
    // Half white over the background is the mean of the two: (26, 51, 77) becomes (140, 153, 166).
    const Pixel half{(bg.r + 255) / 2, (bg.g + 255) / 2, (bg.b + 255) / 2};
    EXPECT_TRUE(Near(f.At(kCx, kCy - 300), half, 4)) << f.At(kCx, kCy - 300);
}

TEST_F(OffscreenUI, SpriteImageIsStretchedIntoItsRect) {
    GameObject* icon = Element("Icon", {0, 0}, {400, 200});  // 200 x 100 window pixels
    auto* image = icon->AddComponent<engine::Image>();
    // A square sprite in a 200 x 100 pixel rectangle. Stretched, it reaches 100 pixels sideways
    // and 50 up, so +90 is inside and +60 outside; fitted with its proportions kept, it would miss
    // the +90 point.
    image->sprite = engine::MakeDiamond("d", 1, 1, {1, 1, 1, 1});
    image->color = kRed;
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.At(kCx + 90, kCy), ToPixel(kRed))) << "stretched wide";
    EXPECT_TRUE(Near(f.At(kCx, kCy + 60), ToPixel(kBackground))) << "but only 100 pixels high";
}

}  // namespace

// A window wider than 3:4 shows the game at 3:4 in its middle with dark bands beside it, and
// the camera's view fills the safe area: a world point at the view's centre draws in the
// safe area's middle, and a UI element anchored to a corner keeps inside the insets.
struct WideShot {
    const char* name;
    int width, height;
    engine::SafeInsets insets;
    // `left` is half the spare width, rounded down: (1600 - 675) / 2 = 462. The phone is narrower
    // than 3:4, so its game fills the full width and there is no band.
    int left, gameWidth;  // the game's columns in the picture
};

TEST(OffscreenWideWindow, TheGameSitsBetweenDarkBandsAndInsideTheInsets) {
    const WideShot shots[] = {
        {"16:9", 1600, 900, {}, 462, 675},
        {"2:1", 2000, 1000, {}, 625, 750},
        {"notched phone", 540, 1170, {88, 0, 68, 0}, 0, 540},
    };
    for (const WideShot& s : shots) {
        engine::Engine engine;
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.width = s.width;
        options.height = s.height;
        options.safeArea = s.insets;
        auto backend = engine::SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = kBackground;
        auto* dot = GameObject::Create("dot")->AddComponent<engine::SpriteRenderer>();
        dot->sprite = engine::MakeCircle("dot", 0.5f, kRed);
        auto* canvas = GameObject::Create("Canvas", nullptr, true)->AddComponent<engine::Canvas>();
        GameObject* corner = GameObject::CreateUI("Corner", &canvas->gameObject());
        // Anchors and pivot are both the top left corner, so the square hangs right and down from
        // the corner of the usable area.
        corner->rectTransform()->SetAnchors({0, 1}, {0, 1});
        corner->rectTransform()->pivot = {0, 1};
        corner->rectTransform()->sizeDelta = {100, 100};
        corner->AddComponent<engine::Image>()->color = kGreen;

        FrameCapture f;
        ASSERT_TRUE(f.Take(engine, *backend)) << s.name;
        // The picture includes the bands while the engine's screen width covers only the game, so
        // a probe inside the game has to add s.left.
        ASSERT_EQ(f.width(), s.width) << s.name << ": the shot shows the whole window";
        EXPECT_EQ(engine.screenWidth, s.gameWidth) << s.name;
        const int mid = s.height / 2;
        if (s.left > 0) {
            // The middle of the left band, column 231 for 16:9. The mirrored column on the right
            // must show the same dark colour.
            const Pixel band = f.At(s.left / 2, mid);
            EXPECT_LT(band.r + band.g + band.b, 60) << s.name << ": the left band is dark";
            EXPECT_TRUE(Near(f.At(s.width - s.left / 2, mid), band)) << s.name;
        }
        // Two columns inside the game's left edge, so a rounded half pixel at the border does not
        // matter.
        EXPECT_TRUE(Near(f.At(s.left + 2, mid), ToPixel(kBackground))) << s.name;
        // Counted from the bottom: the lower inset plus half of what the insets leave. Without
        // insets this is half the height, 450 for 900.
        const int safeMid = s.insets.bottom + (s.height - s.insets.top - s.insets.bottom) / 2;
        EXPECT_TRUE(Near(f.At(s.left + s.gameWidth / 2, safeMid), ToPixel(kRed)))
            << s.name << ": the view's centre is the safe area's middle";
        // The highest row inside the insets, counted upwards; 899 for a 900-pixel window without
        // insets.
        const int top = s.height - 1 - s.insets.top;
        EXPECT_TRUE(Near(f.At(s.left + 3, top - 3), ToPixel(kGreen)))
            << s.name << ": the corner element starts inside the insets";
        // Only a window with a top inset has rows above the corner element. There the camera's
        // background must show, so the inset strip is part of the game's picture and not a dark
        // band.
        if (s.insets.top > 0) {
            EXPECT_TRUE(Near(f.At(s.left + 3, top + 3), ToPixel(kBackground))) << s.name;
        }
        // Clears the objects while this pass's engine and backend still exist; the next window
        // starts with new ones.
        engine.DestroyAll();
    }
}
