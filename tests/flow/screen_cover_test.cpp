// The flow's way to the cover: a screen built without it still hears back, on the next update
// as from a fade, and never after its owner is gone; the menu then still starts a chapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/scene_names.h"
#include "engine/game_object.h"
#include "flow/game_manager.h"
#include "flow/main_controller.h"
#include "flow/screen_cover.h"
#include "scenes/main_scene.h"
#include "support/engine_fixture.h"
#include "ui/buttons/start_button.h"
#include "ui/transition_manager.h"

namespace {

class ScreenCoverTest : public EngineFixture {};

TEST_F(ScreenCoverTest, WithoutTheCoverEachCallBacksOnTheNextUpdateWhileItsOwnerLives) {
    // This fixture builds no cover; with one present the calls would not take the path under test.
    ASSERT_EQ(TransitionManager::Instance(), nullptr);
    engine::GameObject* obj = engine::GameObject::Create("Owner");
    // Any component can be the owner here; what counts is that it lives on an object that can be
    // destroyed.
    auto* owner = obj->AddComponent<GameManager>();
    std::vector<std::string> heard;
    // Show and hide are mixed, with both values of the flag, and the callbacks must still come in
    // the order of the calls. The third call has no callback, which must be accepted.
    ShowCover(*owner, false, [&heard] { heard.emplace_back("shown"); });
    HideCover(*owner, true, [&heard] { heard.emplace_back("hidden"); });
    ShowCover(*owner, true, nullptr);
    EXPECT_TRUE(heard.empty()) << "never at once";
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden"}));

    heard.clear();
    HideCover(*owner, false, [&heard] { heard.emplace_back("late"); });
    // Destroyed before any frame has run, so the callback is still waiting when its owner goes.
    engine::Destroy(obj);
    Frames(2);
    EXPECT_TRUE(heard.empty()) << "dropped with its owner";
}

TEST_F(ScreenCoverTest, AMenuWithoutTheCoverStillGrowsInAndStartsTheChapter) {
    engine::DontDestroyOnLoad(engine::GameObject::Create("GameManager"));
    engine.RegisterScene(scene_names::kMain, scenes::BuildMainScene);
    engine.RegisterScene(scene_names::kPlay, [] { engine::GameObject::Create("PlayMarker"); });
    engine.LoadScene(scene_names::kMain);
    MainController* main = MainController::Instance();
    ASSERT_NE(main, nullptr);
    // Time for the widgets to reach full scale before they are measured.
    Seconds(1);
    ASSERT_FALSE(main->scaleElements.empty());
    EXPECT_FLOAT_EQ(main->scaleElements.front()->transform().localScale().x, 1)
        << "the widgets grew in";

    ASSERT_FALSE(main->StartButtons().empty());
    // Calls the handler directly, so no pointer position or hit test takes part.
    main->StartButtons().front()->OnPointerClick();
    Seconds(1);
    EXPECT_EQ(engine.ActiveSceneName(), scene_names::kPlay);
}

}  // namespace
