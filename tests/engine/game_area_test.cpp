// Where the game sits in a window and which strips it keeps clear of: the 3:4 cap with centred
// bands, window insets turned into game insets, the parser of --safe-area, and the camera and
// canvases laying out inside the safe area while backdrops cover the whole screen.
#include "engine/game_area.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "support/engine_fixture.h"

namespace engine {
// The tests go from plain arithmetic to the engine that relies on it. Fit chooses the part of a
// window the game uses, points and insets measured on the window are then converted to that part,
// and the last two tests check that a camera and canvas controls land where the insets leave room.
// Insets are written in the order top, right, bottom, left, both in the tables and in the parsed
// text.
void PrintTo(const SafeInsets& s, std::ostream* os) {
    *os << ToString(s);
}
}  // namespace engine

namespace {

struct FitCase {
    int windowWidth, windowHeight;
    int left, width;  // the game area; it always has the window's full height
};

TEST(GameArea, AWindowWiderThanThreeByFourShowsACentredThreeByFourPart) {
    // The width is the smaller of the window's width and three quarters of its height: 2000 x 1000
    // gives 750, with (2000 - 750) / 2 = 625 on the left. At 1600 x 900 the width is 675 and the
    // rest, 925, is odd, so the spare pixel goes to the right band.
    const FitCase cases[] = {
        {540, 960, 0, 540},     // 9:16 phone: all of it
        {480, 1040, 0, 480},    // 9:19.5
        {768, 1024, 0, 768},    // 3:4 tablet: exactly the widest shape
        {1600, 900, 462, 675},  // desktop 16:9: 462 + 675 + 463
        {2000, 1000, 625, 750}, {1024, 768, 224, 576},
    };
    for (const FitCase& c : cases) {
        const engine::GameArea a = engine::GameArea::Fit(c.windowWidth, c.windowHeight);
        const std::string name =
            std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
        EXPECT_EQ(a.left, c.left) << name;
        EXPECT_EQ(a.width, c.width) << name;
        EXPECT_EQ(a.top, 0) << name;
        EXPECT_EQ(a.height, c.windowHeight) << name;
    }
    // The last argument switches the cap off; with it a square of 128 would be cut to a width of
    // 96.
    const engine::GameArea square = engine::GameArea::Fit(128, 128, false);
    EXPECT_EQ(square.width, 128) << "a picture without bands keeps its whole target";
}

TEST(GameArea, PointsOnABandAreOutsideAndPointsAreHeldOntoTheArea) {
    const engine::GameArea a = engine::GameArea::Fit(1600, 900);
    // The area starts at 462 and is 675 wide, so 1136 is its last column and 1137 is already on
    // the band.
    EXPECT_FALSE(a.Contains({461, 450}));
    EXPECT_TRUE(a.Contains({462, 450}));
    EXPECT_TRUE(a.Contains({1136, 450}));
    EXPECT_FALSE(a.Contains({1137, 450}));
    // Local subtracts the left edge and holds the result between 0 and the width: 800 - 462 = 338,
    // while 1500 - 462 = 1038 is held to 675. That upper limit is one past the last column that
    // Contains accepts.
    EXPECT_FLOAT_EQ(a.Local({100, 450}).x, 0);
    EXPECT_FLOAT_EQ(a.Local({1500, 450}).x, 675);
    EXPECT_FLOAT_EQ(a.Local({800, 450}).x, 338);
    EXPECT_FLOAT_EQ(a.Local({800, -20}).y, 0);
}

// The field refused says whether a complaint is expected in the log; the insets expected in that
// case are default ones.
struct InsetCase {
    const char* name;
    int windowWidth, windowHeight;
    engine::SafeInsets window;
    engine::SafeInsets game;
    bool refused;
};

TEST(GameArea, WindowInsetsBecomeGameInsetsAndSqueezingOnesAreRefused) {
    engine::Debug::SetEcho(false);
    // At 1600 x 900 the bands are 462 on the left and 463 on the right. A left inset of 300
    // vanishes in its band, and a right inset of 500 reaches 500 - 463 = 37 into the game. In the
    // refused cases only 460 of 960 and 240 of 540 pixels would be left.
    const InsetCase cases[] = {
        {"a notched phone", 540, 1170, {88, 0, 68, 0}, {88, 0, 68, 0}, false},
        {"a side notch beside a band", 1600, 900, {0, 0, 0, 300}, {0, 0, 0, 0}, false},
        {"a side strip wider than the band", 1600, 900, {0, 500, 0, 0}, {0, 37, 0, 0}, false},
        {"top and bottom eat the height", 540, 960, {300, 0, 200, 0}, {}, true},
        {"left and right eat the width", 540, 960, {0, 150, 0, 150}, {}, true},
    };
    for (const InsetCase& c : cases) {
        // Cleared for each case, so a message logged for an earlier one cannot pass for this one.
        engine::Debug::ClearCaptured();
        const engine::GameArea a = engine::GameArea::Fit(c.windowWidth, c.windowHeight);
        EXPECT_EQ(a.InsetsOf(c.window, c.windowWidth, c.windowHeight), c.game) << c.name;
        EXPECT_EQ(engine::Debug::Contains("leave too little"), c.refused) << c.name;
    }
}

TEST(SafeInsets, ParsesFourPixelCountsAndRefusesAnythingElse) {
    ASSERT_TRUE(engine::ParseSafeInsets("88,0,68,12"));
    EXPECT_EQ(*engine::ParseSafeInsets("88,0,68,12"), (engine::SafeInsets{88, 0, 68, 12}));
    EXPECT_EQ(engine::ToString({88, 0, 68, 12}), "88,0,68,12");
    // These cover too few and too many fields, a trailing comma, a sign, letters, an empty field,
    // a count that is too large, a leading space and a fraction.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,", "1,2,3,4,5", "-1,0,0,0", "a,b,c,d", "1,,2,3",
                            "8193,0,0,0", " 1,2,3,4", "1.5,0,0,0"}) {
        EXPECT_FALSE(engine::ParseSafeInsets(bad)) << '"' << bad << '"';
    }
}

class SafeAreaLayout : public EngineFixture {
protected:
    SafeAreaLayout() {
        // Taking 88 from the top and 68 from the bottom of 1170 leaves a safe area 1014 high, the
        // number behind the checks in both tests.
        engine.FitWindow(540, 1170, {88, 0, 68, 0});
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        canvas =
            engine::GameObject::Create("Canvas", nullptr, true)->AddComponent<engine::Canvas>();
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(SafeAreaLayout, TheCameraViewFillsTheSafeArea) {
    // This is half the height of the view in world units, so the top edge of the safe area must
    // come out at y = 10.
    camera->orthographicSize = 10;
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1014.0f);
    // The safe area's middle is the view's centre; its top edge the view's top.
    const engine::Vec3 centre = camera->ScreenToWorldPoint({270, 68 + 507, 0});
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
    EXPECT_NEAR(camera->ScreenToWorldPoint({270, 1170 - 88, 0}).y, 10, 1e-4);
    // The way to the screen and back must return the starting point, which fails if only one
    // direction allows for the insets.
    const engine::Vec3 back = camera->WorldToScreenPoint({3, -4, 0});
    const engine::Vec3 again = camera->ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 3, 1e-4);
    EXPECT_NEAR(again.y, -4, 1e-4);
}

TEST_F(SafeAreaLayout, ControlsStayInsideTheInsetsAndBackdropsCoverTheScreen) {
    auto corner = [&](const char* name, bool backdrop) {
        engine::GameObject* obj = engine::GameObject::CreateUI(name, &canvas->gameObject());
        if (backdrop) {
            obj->rectTransform()->FillScreen();
        } else {
            // With anchors and pivot all at the top right and no offset, the control's corner lies
            // on the corner of the canvas's layout area.
            obj->rectTransform()->SetAnchors({1, 1}, {1, 1});
            obj->rectTransform()->pivot = {1, 1};
            obj->rectTransform()->sizeDelta = {100, 100};
        }
        return obj->rectTransform()->ScreenRect();
    };
    const engine::Rect button = corner("TopRightButton", false);
    EXPECT_NEAR(button.y + button.height, 1170 - 88, 0.01) << "below the notch";
    EXPECT_NEAR(button.x + button.width, 540, 0.01);
    const engine::Rect backdrop = corner("Backdrop", true);
    // The backdrop starts at 0 and not at 68, and is 1170 high and not 1014.
    EXPECT_NEAR(backdrop.y, 0, 0.01);
    EXPECT_NEAR(backdrop.height, 1170, 0.01);
    EXPECT_NEAR(backdrop.width, 540, 0.01);
}

}  // namespace
