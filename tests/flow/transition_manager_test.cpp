// TransitionManager and its cover overlay: the init paths, fade times, when callbacks run,
// touch blocking, and overlapping fades that leave each other to finish.
#include <gtest/gtest.h>

#include "engine/debug.h"
#include "engine/graphic.h"
#include "scenes/transition_cover.h"
#include "support/engine_fixture.h"
#include "ui/theme/theme_manager.h"
#include "ui/transition_manager.h"

namespace {

// Builds the cover with the scene's own builder, then runs it through instant and timed fades,
// reading the cover image's colour and touch blocking and counting callbacks. SetUp builds between
// BeginBuild and EndBuild and calls Initialize last, so a test starts from a hidden cover. Each
// test then calls Show or Hide and steps frames, since a callback is due on a later update and not
// within the call. The last test uses a separate fixture whose manager is added to a bare object,
// with no cover built.
class TransitionManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        engine.BeginBuild();
        manager = scenes::BuildTransitionCover();
        engine.EndBuild();
        manager->Initialize();
    }
    // Looks the image up through the manager each time and dereferences the overlay unchecked, so
    // the first test asserts the overlay before using this.
    engine::Image& Cover() { return *manager->GetOverlay()->Base(); }

    TransitionManager* manager = nullptr;
    // Counters rather than flags, so a callback that ran twice would show as 2.
    int shown = 0;
    int hidden = 0;
};

TEST_F(TransitionManagerTest, InitializeLogsAndHidesAtOnce) {
    EXPECT_TRUE(engine::Debug::Contains("Initialize TransitionManager..."));
    ASSERT_NE(manager->GetOverlay(), nullptr);
    EXPECT_FLOAT_EQ(Cover().color->a, 0);
    EXPECT_FALSE(Cover().raycastTarget);
    EXPECT_EQ(TransitionManager::Instance(), manager);
    EXPECT_TRUE(manager->gameObject().survivesLoads());
}

TEST_F(TransitionManagerTest, InitPathsReachTheEndAtOnceAndCallBackOnTheNextUpdate) {
    manager->Show(true, [&] { ++shown; });
    EXPECT_FLOAT_EQ(Cover().color->a, 1) << "covered within the call";
    EXPECT_TRUE(Cover().raycastTarget);
    EXPECT_EQ(shown, 0) << "never inside the call";
    Frames(1);
    EXPECT_EQ(shown, 1);

    manager->Hide(true, [&] { ++hidden; });
    EXPECT_FLOAT_EQ(Cover().color->a, 0);
    EXPECT_FALSE(Cover().raycastTarget);
    EXPECT_EQ(hidden, 0) << "never inside the call";
    Frames(1);
    EXPECT_EQ(hidden, 1);
    // Still 1: hiding must not run the earlier Show's callback again.
    EXPECT_EQ(shown, 1);
}

TEST_F(TransitionManagerTest, FadesTakeAThirdOfASecond) {
    manager->Show(false, [&] { ++shown; });
    EXPECT_TRUE(Cover().raycastTarget) << "catches touches from the start of the fade";
    // Nine of about twenty frames is near the middle; the wide bounds leave the shape of the fade
    // free.
    Frames(9);
    EXPECT_GT(Cover().color->a, 0.05f);
    EXPECT_LT(Cover().color->a, 0.95f);
    // 9 + 8 = 17 frames, about 0.28 s at 60 frames a second; the next three make 20, about 0.33 s.
    Frames(8);
    EXPECT_EQ(shown, 0) << "not before 0.3 s";
    Frames(3);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Cover().color->a, 1);

    // Starts true so that the check for false below passes only if the callback really ran and saw
    // the cover unblocked.
    bool blockingAtCallback = true;
    manager->Hide(false, [&] {
        ++hidden;
        blockingAtCallback = Cover().raycastTarget;
    });
    Frames(17);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(Cover().raycastTarget) << "still blocking while fading out";
    Frames(3);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(blockingAtCallback) << "touches pass again before the callback runs";
    EXPECT_FLOAT_EQ(Cover().color->a, 0);
}

TEST_F(TransitionManagerTest, ANewFadeLeavesTheRunningOneToFinish) {
    // The cover's fades never stop each other: every caller's callback still runs.
    manager->Show(false, [&] { ++shown; });
    // Six frames is 0.1 s, so the first fade is still running when Hide starts the second.
    Frames(6);
    manager->Hide(false, [&] { ++hidden; });
    Frames(60);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TransitionManagerTest, ShownCoverFadesThroughItsOwnBaseColour) {
    manager->Show(false, nullptr);
    Frames(20);
    const engine::Rgba shownColour = Cover().color;
    manager->Hide(false, nullptr);
    Frames(20);
    EXPECT_FLOAT_EQ(Cover().color->r, shownColour.r);
    EXPECT_FLOAT_EQ(Cover().color->g, shownColour.g);
    EXPECT_FLOAT_EQ(Cover().color->b, shownColour.b);
}

TEST_F(TransitionManagerTest, TakesTheThemesBaseColourWhenAFadeStarts) {
    // Created after SetUp has initialised the manager, so the colour can only arrive if the fade
    // looks the theme up when it starts.
    auto* theme = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    theme->lightBase = {0.2f, 0.4f, 0.6f, 1};
    theme->darkBase = {0.1f, 0.1f, 0.1f, 1};
    const engine::Rgba base = theme->GetDefaultColor(false);
    manager->Show(true, nullptr);
    EXPECT_FLOAT_EQ(Cover().color->r, base.r);
    EXPECT_FLOAT_EQ(Cover().color->g, base.g);
    EXPECT_FLOAT_EQ(Cover().color->b, base.b);
    EXPECT_FLOAT_EQ(Cover().color->a, 1) << "full opacity, whatever the theme colour's alpha";
}

class TransitionWithoutCoverTest : public EngineFixture {};

// A level waiting for the cover must not be left untouchable when there is none.
TEST_F(TransitionWithoutCoverTest, ShowsNothingButEveryCallerHearsBackOnTheNextUpdate) {
    auto* tm = engine::GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
    tm->Initialize();
    EXPECT_TRUE(engine::Debug::Contains("Initialize TransitionManager..."));
    // One counter serves all four calls: with nothing to fade, the timed ones must also answer
    // after a single frame.
    int calls = 0;
    tm->Show(true, [&] { ++calls; });
    tm->Show(false, [&] { ++calls; });
    tm->Hide(false, [&] { ++calls; });
    tm->Hide(true, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    Frames(1);
    EXPECT_EQ(calls, 4);
}

}  // namespace
