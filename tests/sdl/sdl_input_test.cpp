// Input translation from SDL events: positions in window pixels with y up, touches on the
// touch path, SDL's touch-made mouse events dropped, the pointer path following the last press.
#include "engine/backend/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"

namespace {

constexpr int kW = 540, kH = 960;

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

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
    void Feed(const SDL_Event& e) { input.Handle(e, engine, kW, kH); }
    engine::Engine engine;
    engine::sdl::SdlInput input;
};

TEST_F(SdlInputTest, TouchGoesToTheTouchPathWithYUp) {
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
    Feed(Finger(SDL_FINGERDOWN, 70, 0.3f, 0.3f));
    EXPECT_EQ(engine.Input().GetTouch(1).fingerId, 0);
}

// A finger that lifts in the frame it landed still ends on the next frame, under its own id:
// a new finger landing then must not take that id over.
TEST_F(SdlInputTest, AQuickTapKeepsItsIdUntilItsEndIsSeen) {
    Feed(Finger(SDL_FINGERDOWN, 50, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERUP, 50, 0.1f, 0.1f));
    engine.Input().BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 70, 0.3f, 0.3f));
    ASSERT_EQ(engine.Input().touchCount(), 2);
    EXPECT_EQ(engine.Input().GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(engine.Input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(engine.Input().GetTouch(1).phase, engine::TouchPhase::Began);
}

TEST_F(SdlInputTest, MousePressUsesTheMousePath) {
    engine.isMobilePlatform = true;
    Feed(Button(SDL_MOUSEBUTTONDOWN, 0, 100, 0));
    EXPECT_TRUE(engine.Input().GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine.Input().mousePosition().x, 100);
    EXPECT_FLOAT_EQ(engine.Input().mousePosition().y, kH - 1) << "top row is the highest y";
    EXPECT_FALSE(engine.isMobilePlatform);
    EXPECT_EQ(engine.Input().touchCount(), 0);
}

TEST_F(SdlInputTest, KeysMapToTheEngineKeys) {
    const struct {
        SDL_Keycode sdl;
        engine::KeyCode key;
    } keys[] = {{SDLK_LEFT, engine::KeyCode::LeftArrow}, {SDLK_RIGHT, engine::KeyCode::RightArrow},
                {SDLK_UP, engine::KeyCode::UpArrow},     {SDLK_DOWN, engine::KeyCode::DownArrow},
                {SDLK_ESCAPE, engine::KeyCode::Escape},  {SDLK_SPACE, engine::KeyCode::Space},
                {SDLK_RETURN, engine::KeyCode::Return}};
    for (const auto& k : keys) {
        engine.Input().BeginFrame();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k.sdl;
        Feed(e);
        EXPECT_TRUE(engine.Input().GetKeyDown(k.key)) << SDL_GetKeyName(k.sdl);
        e.type = SDL_KEYUP;
        Feed(e);
        EXPECT_FALSE(engine.Input().GetKey(k.key)) << SDL_GetKeyName(k.sdl);
    }
}

}  // namespace
