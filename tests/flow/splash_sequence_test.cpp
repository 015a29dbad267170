// The start-up sequence through the real scene registry: cover fade-out, managers in order,
// two seconds, cover fade-in, then "MainScene"; the run-wide objects survive the load.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_registry.h"
#include "engine/debug.h"
#include "flow/flow_fixture.h"
#include "flow/splash_controller.h"
#include "ui/transition_manager.h"

namespace {

class SplashSequenceTest : public FlowFixture {
protected:
    // The content and the settings file are written before the game is registered and its first
    // scene loaded. No frame has run when a test body starts, so frame counts begin at zero.
    void SetUp() override {
        WriteChapter(1, 4);
        WriteChapter(2, 3);
        WriteContent("settings.json", R"({"GameTitle":"Test Title"})");
        app::GameOptions options;
        options.settingsFile = contentDir.Path() / "settings.json";
        // Registering only returns the name of the first scene; loading it is a separate step.
        first = app::RegisterGame(engine, options);
        engine.LoadScene(first);
    }
    // Frames until `pred` holds (at most `limit`); the frame count reached.
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 600) {
        // The condition is checked before each frame, so one that already holds gives 0. Reaching
        // the limit is not a failure in itself: the limit is returned and the caller's range check
        // has to catch it.
        int n = 0;
        while (!pred() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Reads through the cover's instance, so it may be called only once the first scene has
    // created it.
    float CoverAlpha() { return TransitionManager::Instance()->GetOverlay()->Base()->color->a; }
    std::string first;
};

TEST_F(SplashSequenceTest, FadeOutThenManagersThenTwoSecondsThenFadeInThenMainScene) {
    EXPECT_EQ(first, "SplashScene");
    EXPECT_EQ(engine.ActiveSceneName(), "SplashScene");
    EXPECT_FLOAT_EQ(CoverAlpha(), 1) << "covered from creation";

    const int initFrame =
        FramesUntil([] { return engine::Debug::Contains("Initialize GameManager..."); });
    // 0.3 s at 60 frames a second is 18 frames, with one to spare on either side.
    EXPECT_GE(initFrame, 17) << "the managers wait for the 0.3 s fade-out";
    EXPECT_LE(initFrame, 19);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);
    EXPECT_EQ(engine.targetFrameRate, 60);

    // The wait lasts 120 frames, so after 100 of them the scene must not have changed yet.
    Frames(100);
    EXPECT_EQ(engine.ActiveSceneName(), "SplashScene") << "still waiting";
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);

    // FramesUntil counts from its own call, so the earlier frames are added: about 18 + 100, then
    // the last 20 of the wait and 18 for the fade-in make 156.
    const int mainFrame =
        initFrame + 100 + FramesUntil([&] { return engine.ActiveSceneName() == "MainScene"; });
    // 0.3 s out + 2 s + 0.3 s in = 156 frames at 60 a second, give or take the frame in which
    // each step starts.
    EXPECT_GE(mainFrame, 154);
    EXPECT_LE(mainFrame, 158);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1) << "MainScene loads under the opaque cover";
}

// Background work (the sounds) starts with the wait, once the fade-out no longer draws.
TEST_F(SplashSequenceTest, TheWaitIsAnnouncedOnceWithTheManagersStart) {
    // The first scene is loaded but no frame has run, so the listener is in place before the wait
    // can begin.
    auto* splash = engine::FindObjectOfType<SplashController>();
    ASSERT_NE(splash, nullptr);
    int raised = 0;
    bool managersStarted = false;
    splash->OnWaitStarted.Add([&] {
        ++raised;
        // Read inside the callback, so it tells whether the managers had started at that moment
        // and not merely by the end of the test.
        managersStarted = engine::Debug::Contains("Initialize GameManager...");
    });
    // Two frames short of the 18 that the fade-out takes.
    Frames(16);
    EXPECT_EQ(raised, 0) << "not while the cover fades out";
    // This reaches frame 76, past the fade-out but well before the main scene loads at about 156,
    // so a second announcement during the wait would be counted.
    Seconds(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(managersStarted);
}

TEST_F(SplashSequenceTest, LogsTheInitialisationsInTheirOrder) {
    // 180 frames, enough to go past the change of scene at about 156.
    Seconds(3);
    const auto log = engine::Debug::CapturedTexts();
    std::vector<std::string> inits;
    // rfind with position 0 matches only at the start of the line, so a message that merely
    // mentions the word later on is left out.
    std::copy_if(log.begin(), log.end(), std::back_inserter(inits),
                 [](const std::string& s) { return s.rfind("Initialize ", 0) == 0; });
    // The whole list is compared, so a manager added, dropped or moved in the sequence has to be
    // changed here too.
    EXPECT_EQ(inits, (std::vector<std::string>{
                         "Initialize TransitionManager...", "Initialize AdManager...",
                         "Initialize GameServiceManager...", "Initialize HapticManager...",
                         "Initialize AudioManager...", "Initialize GameManager...",
                         "Initialize LevelManager...", "Initialize ThemeManager..."}));
}

TEST_F(SplashSequenceTest, RunWideObjectsSurviveAndTheMainSceneUncovers) {
    // The main scene loads at about frame 156, which leaves some 24 frames for its 18-frame
    // uncovering.
    Seconds(3);
    ASSERT_EQ(engine.ActiveSceneName(), "MainScene");
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    ASSERT_NE(Managers::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->GameTitle(), "Test Title");
    EXPECT_EQ(LevelManager::Instance()->LevelCount_Ch1(), 4);
    EXPECT_EQ(LevelManager::Instance()->LevelCount_Ch2(), 3);
    // Nine run-wide objects and five of the scene. A new root object in either group changes this
    // number, and so does a run-wide object lost in the load.
    EXPECT_EQ(engine.Roots().size(), 14u)
        << "managers, cover, grid, overlay, options, message boxes, notice, promotion banner, "
           "leaderboard screen, and the main scene's five (its level select and daily calendar "
           "too)";
    EXPECT_FLOAT_EQ(CoverAlpha(), 0) << "the main scene fades the cover out";
    // A cover that is clear but still takes pointer hits would block the buttons under it.
    EXPECT_FALSE(TransitionManager::Instance()->GetOverlay()->Base()->raycastTarget);

    // A second load checks that the run-wide objects outlive more than the first change of scene.
    engine.LoadScene("PlayScene");
    Seconds(1);  // the play scene covers, builds its level, then uncovers
    EXPECT_EQ(engine.ActiveSceneName(), "PlayScene");
    EXPECT_EQ(GameManager::Instance()->GameTitle(), "Test Title");
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);
}

TEST_F(SplashSequenceTest, PlayCountAndChapterStartFreshEachLaunch) {
    Seconds(3);
    EXPECT_EQ(GameManager::Instance()->PlayCount(), 0);
    EXPECT_EQ(GameManager::Instance()->SelectedGameType(), GameType::Bridge);
}

}  // namespace
