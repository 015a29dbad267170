// The game-service facade over the Play Games stand-in: sign-in and the show requests, name to
// id look-ups, scores, achievements, the service's screen, what is kept on disk, and the
// services-core start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/debug.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "flow/level_manager.h"
#include "services/game_service_fixture.h"
#include "services/gameservice/services_core_starter.h"
#include "util/save_data.h"

namespace {

using engine::Debug;

class GameServiceTest : public GameServiceFixture {};

// The failed sign-in of the start-up is the state this test begins from. It then follows two
// requests through the same call: one that finds no sign-in and one that does.
TEST_F(GameServiceTest, AFailedSignInIsRetriedByTheNextRequestWhichOpensNothing) {
    GameServiceManager& gs = Start(Settings({{"SignInFails", true}}));
    EXPECT_TRUE(Debug::Contains("Vrel:: Sign-In Failed."));
    EXPECT_FALSE(gs.IsSignedIn());

    // The service comes back; the first tap only signs in, the second opens the screen.
    GameServiceConfig config = Platform().Config();
    // The configuration is edited as a whole and handed back through Configure, so the rest of the
    // settings stay as Start left them.
    config.signInFails = false;
    Platform().Configure(config);
    // Cleared here so that the success line looked for below must come from the tap and not from
    // the start-up.
    Debug::ClearCaptured();
    gs.ShowLeaderboardUI();
    // One second is 60 frames, which leaves the retried sign-in time to answer before the checks.
    Seconds(1);
    EXPECT_TRUE(Debug::Contains("Vrel:: Sign-In Success."));
    // Both sides are checked: the platform's own record of its screen and the game's screen
    // object.
    EXPECT_TRUE(Platform().Screen().empty());
    EXPECT_FALSE(LeaderboardScreen::Instance()->IsOpened());

    gs.ShowLeaderboardUI();
    Frames(1);
    EXPECT_EQ(Platform().Screen(), PlayGamesPlatform::kLeaderboardsScreen);
    EXPECT_TRUE(LeaderboardScreen::Instance()->IsOpened());
    EXPECT_EQ(GameServiceManager::AutomationState()["screen"], "Leaderboards");
}

// Two entries share one name, so the look-up has to settle on a single id: with board_old listed
// first and board_new second, a score for Chapter_1 lands on board_new and board_old gets no copy.
TEST_F(GameServiceTest, ScoresGoToTheLastBoardOfAName) {
    nlohmann::json settings = Settings();
    settings["GameService"]["LeaderboardList"] = {Board("Chapter_1", "board_old"),
                                                  Board("Chapter_1", "board_new")};
    GameServiceManager& gs = Start(settings);
    gs.SubmitScore("Chapter_1", 7);
    gs.SubmitScore("Chapter_9", 3);  // not configured: nothing at all
    Frames(2);
    EXPECT_EQ(Platform().Store().Best("board_new"), 7);
    EXPECT_FALSE(Platform().Store().HasScore("board_old"));
    EXPECT_TRUE(Debug::Contains("Vrel:: Submit Score(7) to Leaderboard(Chapter_1) Success."));
    // The success and failure lines both begin with these words, so their absence shows that no
    // report was made, whatever its outcome would have been.
    EXPECT_FALSE(Debug::Contains("Submit Score(3)"));
}

TEST_F(GameServiceTest, ClearingALevelSubmitsTheChaptersBestOnlyWhereABoardIsSet) {
    nlohmann::json settings = Settings();
    // One board: an explicit array, since a one-element brace list is copied as that element
    // by clang and wrapped by g++.
    settings["GameService"]["LeaderboardList"] =
        nlohmann::json::array({Board("Chapter_1", "board_1")});
    Start(settings);
    engine.BeginBuild();
    auto* levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    engine.EndBuild();
    // The best is written straight into the save, past LevelManager, so the 12 expected below can
    // come from nowhere but the stored value: the call that follows passes 3.
    Tamsel::Save::SaveData::SetInt(LevelManager::kSavedLevelCh1Key, 12);
    Debug::ClearCaptured();

    levels->SetSavedLevel_Ch1(3);  // an earlier level again: the stored best goes up again
    levels->SetSavedLevel_Ch2(4);  // no Chapter_2 board: nothing is sent, nothing logged
    Frames(2);
    EXPECT_EQ(Platform().Store().Best("board_1"), 12);
    EXPECT_TRUE(Debug::Contains("Vrel:: Submit Score(12) to Leaderboard(Chapter_1) Success."));
    EXPECT_FALSE(Debug::Contains("Submit Score(4)"));
    // A count of one also rules out a score for Chapter_2 filed under some other id.
    EXPECT_EQ(Platform().Store().Scores().size(), 1u);
}

TEST_F(GameServiceTest, AchievementsUnlockAtZeroOrAHundredAndIncreaseBySteps) {
    GameServiceManager& gs = Start();
    EXPECT_TRUE(Debug::Contains("Vrel:: Loaded Archievements(0)."));
    // Reads the store afresh at each call, as the value changes between checks. An id the store
    // lacks makes at() throw, so a missing achievement can't pass for 0 percent.
    const auto percent = [this] {
        return Platform().Store().Achievements().at("ach_clever").percent;
    };

    // The flag picks the percentage that is reported: false gives 0 and true gives 100, with
    // nothing in between.
    gs.UnlockArchievement("Clever", false);
    Frames(2);
    EXPECT_DOUBLE_EQ(percent(), 0);
    gs.UnlockArchievement("Clever", true);
    Frames(2);
    EXPECT_DOUBLE_EQ(percent(), 100);
    EXPECT_TRUE(Debug::Contains("Vrel:: UnLock Archievement(Clever) Success."));

    gs.IncreaseArchievement("Clever", 3);
    Frames(2);
    EXPECT_EQ(Platform().Store().Achievements().at("ach_clever").steps, 3);
    EXPECT_TRUE(Debug::Contains("Vrel:: Increase(3) Archievement(Clever) Success."));

    Debug::ClearCaptured();
    gs.UnlockArchievement("Unknown", true);
    gs.IncreaseArchievement("Unknown", 2);
    Frames(2);
    // The bracket right after the word matters: it matches the unlock and increase lines,
    // successful or failed, while the loading line reads "Archievements(0)" and does not match.
    EXPECT_FALSE(Debug::Contains("Archievement("));
}

// Two different causes, a service that turns reports down and a player who isn't signed in, must
// end in the same three log lines and leave no score behind.
TEST_F(GameServiceTest, RejectedReportsLogTheFailedLines) {
    const struct {
        const char* label;
        nlohmann::json service;
    } cases[] = {
        {"service rejects", {{"RejectReports", true}}},
        {"never signed in", {{"SignInFails", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the failed lines of the first case would satisfy the checks of the second.
        Debug::ClearCaptured();
        GameServiceManager& gs = Start(Settings(c.service));
        gs.SubmitScore("Chapter_2", 4);
        gs.UnlockArchievement("Clever", true);
        gs.IncreaseArchievement("Clever", 3);
        Frames(2);
        EXPECT_TRUE(Debug::Contains("Vrel:: Submit Score(4) to Leaderboard(Chapter_2) Failed."));
        EXPECT_TRUE(Debug::Contains("Vrel:: UnLock Archievement(Clever) Failed."));
        EXPECT_TRUE(Debug::Contains("Vrel:: Increase(3) Archievement(Clever) Failed."));
        EXPECT_FALSE(Platform().Store().HasScore("board_2"));
        // Each pass starts the service anew, so the objects of this one have to go first. The
        // reference gs is not valid past this point.
        engine.DestroyAll();
    }
}

TEST_F(GameServiceTest, TheBestScoreOfEachBoardSurvivesARestart) {
    GameServiceManager& gs = Start();
    gs.SubmitScore("Chapter_1", 5);
    gs.SubmitScore("Chapter_1", 3);  // lower: the best stays
    gs.SubmitScore("Chapter_2", 2);
    Frames(2);
    // Stands for quitting the game. The second Start can then know the scores from nothing but the
    // data folder, which both runs share.
    engine.DestroyAll();

    Start();
    EXPECT_EQ(Platform().Store().Best("board_1"), 5);
    EXPECT_EQ(Platform().Store().Best("board_2"), 2);
    // The automation state lists scores by chapter name, while the store above is asked by board
    // id. Ordered JSON compares the order of keys too, so Chapter_1 has to come first.
    EXPECT_EQ(GameServiceManager::AutomationState()["scores"],
              (nlohmann::ordered_json{{"Chapter_1", 5}, {"Chapter_2", 2}}));
    // The temporary name must be gone once the scores are saved.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "leaderboards.json.tmp"));
}

TEST_F(GameServiceTest, AnUnreadableFileIsKeptAsideAndPlayStartsWithoutScores) {
    // The array and the object are left unclosed, so the text can't be parsed. The stream is a
    // temporary that closes at the end of this statement, which puts the bytes on disk before
    // Start reads them.
    std::ofstream(data.Path() / "leaderboards.json") << "{\"format\": 1, \"leaderboards\": [";
    Start();
    EXPECT_FALSE(Platform().Store().HasScore("board_1"));
    // The file name goes on after the dash; the check leaves that part open.
    EXPECT_TRUE(Debug::Contains("kept aside as leaderboards.corrupt-"));
    // A bad file must not block later play: a new score is still accepted.
    GameServiceManager::Instance()->SubmitScore("Chapter_1", 9);
    Frames(2);
    EXPECT_EQ(Platform().Store().Best("board_1"), 9);
}

TEST_F(GameServiceTest, TheScreenListsEachChaptersBestAndClosesByButtonOrEscape) {
    // The screen's words come from the shipped English table.
    engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    GameServiceManager& gs = Start();
    gs.SubmitScore("Chapter_1", 12);
    Frames(2);
    LeaderboardScreen& screen = *LeaderboardScreen::Instance();
    const struct {
        const char* label;
        bool byEscape;
    } closers[] = {{"close button", false}, {"escape", true}};
    // Both passes use the same screen object, so the second also shows that it opens again after
    // being closed.
    for (const auto& c : closers) {
        SCOPED_TRACE(c.label);
        gs.ShowLeaderboardUI();
        Seconds(0.5);
        ASSERT_TRUE(screen.IsOpened());
        EXPECT_EQ(screen.rows[0].name->text, "Chapter 1");
        EXPECT_EQ(screen.rows[0].value->text, "Level 12");
        EXPECT_EQ(screen.rows[1].value->text, "Not played yet");
        // Two boards are configured, so the third row has nothing to show and is switched off.
        EXPECT_FALSE(screen.rows[2].name->gameObject().activeSelf());
        if (c.byEscape) {
            // The key has to go down between BeginFrame and Step. Frames() runs the two back to
            // back and leaves no room for it, so this frame is stepped by hand.
            engine.Input().BeginFrame();
            engine.Input().Key(engine::KeyCode::Escape, true);
            engine.Step(1.0 / 60.0);
        } else {
            screen.closeButton->OnPointerClick();
        }
        Seconds(0.5);
        EXPECT_FALSE(screen.IsOpened());
        EXPECT_TRUE(Platform().Screen().empty());
        EXPECT_EQ(GameServiceManager::AutomationState()["screen"], nullptr);
    }
}

TEST_F(GameServiceTest, TheServicesCoreStartLogsItsOutcome) {
    const struct {
        const char* label;
        nlohmann::json core;  // null: no services core in the build
        const char* log;
    } cases[] = {
        {"starts", {{"Fails", false}}, ServicesCoreStarter::kSuccessLog},
        {"fails",
         {{"Fails", true}},
         "Vrel:: Services core initialisation failed: the services core did not answer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the outcome logged by the case before, so each case is judged by its own line.
        Debug::ClearCaptured();
        nlohmann::json settings = Settings();
        settings["ServicesCore"] = c.core;
        Start(settings);
        // On a failure the captured log is printed in full, which shows what was logged instead.
        EXPECT_TRUE(Debug::Contains(c.log)) << testing::PrintToString(Debug::CapturedTexts());
        engine.DestroyAll();
    }

    // Starting it throws when the build has no core: logged the same way.
    Debug::ClearCaptured();
    // The component is added by itself, without Start and its settings.
    engine.BeginBuild();
    engine::GameObject::Create("Starter")->AddComponent<ServicesCoreStarter>();
    engine.EndBuild();
    Frames(2);
    // This shares its beginning with the failure in the table; the reason after the colon tells
    // the two apart.
    EXPECT_TRUE(Debug::Contains(
        "Vrel:: Services core initialisation failed: no services core in this build."));
}

}  // namespace
