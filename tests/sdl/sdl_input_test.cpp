// Input translation from SDL events: positions in game-area pixels with y up, touches on the
// touch path, SDL's touch-made mouse events dropped, the pointer path following the last press,
// and in a window wider than 3:4 presses on a band dropped and drags held onto the game.
#include "engine/backend/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/input.h"

namespace {

// Feeds hand-made SDL events to SdlInput and reads back what the engine's input state then
// reports. Two small builders make the finger and mouse events, and the fixtures pass them on
// together with the game area and the window size: in one fixture the game fills the window, in
// the other a band is left at each side. BeginFrame marks the step to the next frame, so events
// fed without one between them count as the same frame. Both event kinds go through the same
// Handle call and end up in separate touch and mouse state.
constexpr int kW = 540, kH = 960;

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, so 0.25 across 540
// pixels is 135.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Mouse positions are whole window pixels with y down. `which` tells a real mouse, 0 here, from
// SDL_TOUCH_MOUSEID, the id SDL puts on the mouse events it makes from touches.
SDL_Event Button(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class SdlInputTest : public testing::Test {
protected:
    // The game area covers the whole window, so no press in these tests can land on a band.
    void Feed(const SDL_Event& e) { input.Handle(e, engine, {0, 0, kW, kH}, kW, kH); }
    engine::Engine engine;
    engine::sdl::SdlInput input;
};

TEST_F(SdlInputTest, TouchGoesToTheTouchPathWithYUp) {
    // SDL's finger id 777 becomes the engine's id 0. A quarter of 960 is 240 from the top, which
    // is 720 from the bottom.
    Feed(Finger(SDL_FINGERDOWN, 777, 0.25f, 0.25f));
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 135, 240));  // SDL's copy of the touch
    const engine::InputState& in = engine.Input();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.x, 135);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.y, 720);
    EXPECT_FALSE(in.GetMouseButtonDown(0)) << "the press counts once";
    EXPECT_TRUE(engine.isMobilePlatform);

    engine.Input().BeginFrame();
    Feed(Finger(SDL_FINGERMOTION, 777, 0.5f, 0.5f));
    EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.y, 480);
    engine.Input().BeginFrame();
    Feed(Finger(SDL_FINGERUP, 777, 0.5f, 0.5f));
    EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(SdlInputTest, SecondFingerGetsTheNextIdAndIdsAreReused) {
    Feed(Finger(SDL_FINGERDOWN, 50, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERDOWN, 60, 0.2f, 0.2f));
    ASSERT_EQ(engine.Input().touchCount(), 2);
    EXPECT_EQ(engine.Input().GetTouch(1).fingerId, 1);
    engine.Input().BeginFrame();
    Feed(Finger(SDL_FINGERUP, 50, 0.1f, 0.1f));
    engine.Input().BeginFrame();
    // The end of finger 50 was reported in the frame before, so id 0 is free again. Touches stay
    // in the order they landed: finger 60 with id 1 has moved up to index 0, and the new finger
    // sits at index 1 with id 0.
    Feed(Finger(SDL_FINGERDOWN, 70, 0.3f, 0.3f));
    EXPECT_EQ(engine.Input().GetTouch(1).fingerId, 0);
}

// A finger that lifts in the frame it landed still ends on the next frame, under its own id:
// a new finger landing then must not take that id over.
TEST_F(SdlInputTest, AQuickTapKeepsItsIdUntilItsEndIsSeen) {
    Feed(Finger(SDL_FINGERDOWN, 50, 0.1f, 0.1f));
    // One frame can report only one phase for a touch, so the end waits for the next BeginFrame.
    Feed(Finger(SDL_FINGERUP, 50, 0.1f, 0.1f));
    engine.Input().BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 70, 0.3f, 0.3f));
    ASSERT_EQ(engine.Input().touchCount(), 2);
    EXPECT_EQ(engine.Input().GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(engine.Input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(engine.Input().GetTouch(1).phase, engine::TouchPhase::Began);
}

TEST_F(SdlInputTest, MousePressUsesTheMousePath) {
    // Starts from the touch setting, so the false checked below can only come from the mouse
    // press.
    engine.isMobilePlatform = true;
    Feed(Button(SDL_MOUSEBUTTONDOWN, 0, 100, 0));
    EXPECT_TRUE(engine.Input().GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine.Input().mousePosition().x, 100);
    // A mouse position names a pixel, so row 0 of 960 becomes 959. A touch is a point on a
    // continuous scale, which is why the touch test gets exactly 720 and not 719.
    EXPECT_FLOAT_EQ(engine.Input().mousePosition().y, kH - 1) << "top row is the highest y";
    EXPECT_FALSE(engine.isMobilePlatform);
    EXPECT_EQ(engine.Input().touchCount(), 0);
}

TEST_F(SdlInputTest, KeysMapToTheEngineKeys) {
    const struct {
        SDL_Keycode sdl;
        Uint16 mod;
        engine::KeyCode key;
    } keys[] = {{SDLK_LEFT, 0, engine::KeyCode::LeftArrow},
                {SDLK_RIGHT, 0, engine::KeyCode::RightArrow},
                {SDLK_UP, 0, engine::KeyCode::UpArrow},
                {SDLK_DOWN, 0, engine::KeyCode::DownArrow},
                {SDLK_ESCAPE, 0, engine::KeyCode::Escape},
                {SDLK_SPACE, 0, engine::KeyCode::Space},
                {SDLK_RETURN, 0, engine::KeyCode::Return},
                {SDLK_BACKSPACE, 0, engine::KeyCode::Backspace},
                {SDLK_z, KMOD_LCTRL, engine::KeyCode::Undo},
                {SDLK_z, KMOD_RCTRL, engine::KeyCode::Undo},
                {SDLK_UNDO, 0, engine::KeyCode::Undo}};
    for (const auto& k : keys) {
        // Three rows share Undo, so a down flag left from the row before would let the next one
        // pass without its key.
        engine.Input().BeginFrame();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k.sdl;
        e.key.keysym.mod = k.mod;
        Feed(e);
        EXPECT_TRUE(engine.Input().GetKeyDown(k.key)) << SDL_GetKeyName(k.sdl) << " " << k.mod;
        // The release lets go whatever is held by then.
        e.type = SDL_KEYUP;
        // Ctrl is already up when Z is released. The release must still let go of Undo, though Z
        // without Ctrl maps to no undo when pressed.
        e.key.keysym.mod = 0;
        Feed(e);
        EXPECT_FALSE(engine.Input().GetKey(k.key)) << SDL_GetKeyName(k.sdl) << " " << k.mod;
    }
    // Z alone types no undo.
    engine.Input().BeginFrame();
    SDL_Event z{};
    z.type = SDL_KEYDOWN;
    z.key.keysym.sym = SDLK_z;
    Feed(z);
    EXPECT_FALSE(engine.Input().GetKeyDown(engine::KeyCode::Undo));
}

// A wide window: the game is the centred 3:4 part, and its pixels are the engine's screen.
struct WideCase {
    int windowWidth, windowHeight;
    int x, y;            // the click, in window pixels (y down)
    float gameX, gameY;  // where the game sees it (y up)
};

TEST(SdlInputWideWindow, AClickLandsOnTheSameGamePointEveryWindowShows) {
    // At 1600 x 900 the game is 900 * 3 / 4 = 675 wide and its left edge is (1600 - 675) / 2,
    // rounded down to 462. The middle click is then 800 - 462 = 338 across and 899 - 450 = 449 up.
    // At 2000 x 1000 the game is 750 wide and starts at 625.
    const WideCase cases[] = {
        {1600, 900, 800, 450, 338, 449},  // the middle
        {1600, 900, 462, 0, 0, 899},      // the game's top-left pixel
        {1600, 900, 1136, 899, 674, 0},   // its bottom-right pixel
        {2000, 1000, 1000, 250, 375, 749}, {2000, 1000, 625, 999, 0, 0},
    };
    for (const WideCase& c : cases) {
        engine::Engine engine;
        // Sets gameArea from the window size, so it has to run before Handle is given that area.
        engine.FitWindow(c.windowWidth, c.windowHeight);
        engine::sdl::SdlInput input;
        input.Handle(Button(SDL_MOUSEBUTTONDOWN, 0, c.x, c.y), engine, engine.gameArea,
                     c.windowWidth, c.windowHeight);
        const std::string at = std::to_string(c.windowWidth) + "x" +
                               std::to_string(c.windowHeight) + " at " + std::to_string(c.x) +
                               ", " + std::to_string(c.y);
        EXPECT_TRUE(engine.Input().GetMouseButtonDown(0)) << at;
        EXPECT_FLOAT_EQ(engine.Input().mousePosition().x, c.gameX) << at;
        EXPECT_FLOAT_EQ(engine.Input().mousePosition().y, c.gameY) << at;

        // The same point touched: touches run 0 ... 1 across the window.
        input.Handle(Finger(SDL_FINGERDOWN, 9, (static_cast<float>(c.x) + 0.5f) / c.windowWidth,
                            (static_cast<float>(c.y) + 0.5f) / c.windowHeight),
                     engine, engine.gameArea, c.windowWidth, c.windowHeight);
        ASSERT_EQ(engine.Input().touchCount(), 1) << at;
        // The touch is aimed at the pixel's centre, half a pixel in from its corner, and keeps
        // that half on both axes: 900 - 450.5 is 449.5 where the mouse gave 449. The tolerance
        // covers the rounding of the fractions.
        EXPECT_NEAR(engine.Input().GetTouch(0).position.x, c.gameX + 0.5f, 1e-2) << at;
        EXPECT_NEAR(engine.Input().GetTouch(0).position.y, c.gameY + 0.5f, 1e-2) << at;
    }
}

class SdlInputBands : public testing::Test {
protected:
    // The game covers x from 462 to 1136 here, and the bands are what lies on either side.
    static constexpr int kWideW = 1600, kWideH = 900;
    SdlInputBands() { engine.FitWindow(kWideW, kWideH); }
    void Feed(const SDL_Event& e) { input.Handle(e, engine, engine.gameArea, kWideW, kWideH); }
    engine::Engine engine;
    engine::sdl::SdlInput input;
};

TEST_F(SdlInputBands, APressOnABandGoesNowhereWithItsRelease) {
    for (const int x : {100, 1500}) {
        engine.Input().BeginFrame();
        Feed(Button(SDL_MOUSEBUTTONDOWN, 0, x, 450));
        EXPECT_FALSE(engine.Input().GetMouseButtonDown(0)) << x;
        engine.Input().BeginFrame();
        // The release comes over the game itself, so it is dropped because of where its press
        // began, not because of where it ends.
        Feed(Button(SDL_MOUSEBUTTONUP, 0, 800, 450));
        EXPECT_FALSE(engine.Input().GetMouseButtonUp(0)) << x << ": the band press ends unseen";

        // A finger is judged by where it lands: this one stays ignored even when it moves to the
        // middle of the game.
        Feed(Finger(SDL_FINGERDOWN, 5, static_cast<float>(x) / kWideW, 0.5f));
        Feed(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
        Feed(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
        EXPECT_EQ(engine.Input().touchCount(), 0) << x;
    }
    // The next press on the game is a press as ever.
    engine.Input().BeginFrame();
    Feed(Button(SDL_MOUSEBUTTONDOWN, 0, 800, 450));
    EXPECT_TRUE(engine.Input().GetMouseButtonDown(0));
}

TEST_F(SdlInputBands, ADragThatLeavesTheGameIsHeldOntoItsEdge) {
    Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    engine.Input().BeginFrame();
    // 0.05 of 1600 is 80, left of the game's edge at 462, so the position is held at 0.
    Feed(Finger(SDL_FINGERMOTION, 5, 0.05f, 0.5f));
    EXPECT_FLOAT_EQ(engine.Input().GetTouch(0).position.x, 0);
    engine.Input().BeginFrame();
    Feed(Finger(SDL_FINGERUP, 5, 0.97f, 0.5f));
    EXPECT_EQ(engine.Input().GetTouch(0).phase, engine::TouchPhase::Ended);
    // 0.97 of 1600 is 1552, past the right edge. A touch is held to the full width of 675, while
    // the mouse below stops at 674, the last pixel.
    EXPECT_FLOAT_EQ(engine.Input().GetTouch(0).position.x, 675);

    engine.Input().BeginFrame();
    Feed(Button(SDL_MOUSEBUTTONDOWN, 0, 800, 450));
    engine.Input().BeginFrame();
    Feed(Button(SDL_MOUSEBUTTONUP, 0, 1590, 450));
    EXPECT_TRUE(engine.Input().GetMouseButtonUp(0)) << "a release on a band still lets go";
    EXPECT_FLOAT_EQ(engine.Input().mousePosition().x, 674);
}

}  // namespace
