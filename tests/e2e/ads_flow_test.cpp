// Ads through the real binary: out of hints, the recharge offer plays the rewarded video,
// which closes once watched and refills the hints; and the between-levels interstitial comes
// on the second level from 11 on, also when the player moves on during the celebration.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// Plays the real binary through text commands and reads back its JSON state to check when ads
// open, block input and close. Prepare has to write the saved progress before the PlaySession is
// made, because Args points the game at that folder. Start then enters the level and Solve drags
// the groups to a known solution. Waits add up across commands, so an expected moment depends on
// the waits before it. Each test ends with quit and expects exit code 0.
class AdsFlowTest : public ::testing::Test {
protected:
    // Chapter 1 cleared up to level 10, `hints` hints left.
    void Prepare(int hints) {
        // A saved level of 10 makes the game open level 11. The hint count is stored under
        // OPTION_AUDIO_PITCH, whatever that name suggests: 0 written here comes back as hintCount
        // 0. The stream is a temporary, so the file is closed when the statement ends.
        std::ofstream(data.Path() / "prefs.json")
            << R"({"format": 1, "values": {"SAVED_LEVEL_CH1": {"i": 10}, "OPTION_AUDIO_PITCH": {"i": )"
            << hints << "}}}";
    }
    std::vector<std::string> Args() const {
        return {"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR, "--seed",
                "5"};
    }
    static json Start(PlaySession& game) {
        game.Send("wait 3");
        // EXPECT, not ASSERT, because a fatal gtest assertion needs a function that returns void.
        EXPECT_TRUE(game.Send("tapui StartButton_Bridge").value("ok", false));
        game.Send("wait 1.5");
        return game.Send("state");
    }
    // A failed ASSERT in here leaves only this function; the calling test goes on.
    static void Solve(PlaySession& game, int level) {
        const json state = game.Send("state");
        // Makes sure the expected board is up before another level's solution is dragged onto it.
        ASSERT_EQ(state["board"]["name"], "Board_1_" + std::to_string(level));
        const json solution = FirstSolution(LevelFile(1, level));
        ASSERT_TRUE(solution.is_array());
        ASSERT_TRUE(DragToSolution(game, state["board"], solution));
        // Gives the game a frame to judge the last drop before isCleared is read.
        game.Send("frames 1");
        ASSERT_EQ(game.Send("state")["isCleared"], true);
    }
    static json Button(const json& state, const std::string& name) {
        for (const json& b : state["ui"]["buttons"]) {
            if (b["name"] == name) {
                return b;
            }
        }
        // A null result can be compared with nullptr to test for absence. Reading "interactable"
        // from it gives null again, which is not equal to false, so a missing button fails those
        // checks too.
        return nullptr;
    }
    static bool Logged(const json& state, const std::string& line) {
        for (const json& l : state["log"]) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    // gtest makes a new fixture object for each test, so one test's progress does not reach the
    // next.
    TempDir data;
};

TEST_F(AdsFlowTest, OutOfHintsTheRewardedVideoRefillsThem) {
    Prepare(0);
    PlaySession game(Args());
    const json start = Start(game);
    ASSERT_EQ(start["selectedLevel"][0], 11);
    ASSERT_EQ(start["hintCount"], 0);
    EXPECT_EQ(start["ads"]["initialized"], true);

    // With no hints left the tap opens a message instead of showing a hint; its Button1 starts the
    // video.
    ASSERT_TRUE(game.Send("tapui HintButton").value("ok", false));
    game.Send("wait 0.5");
    ASSERT_EQ(game.Send("state")["ui"]["message"]["type"], "Double");
    ASSERT_TRUE(game.Send("tapui MessageWindow_Double/Button1").value("ok", false));
    game.Send("wait 0.5");
    json watching = game.Send("state");
    ASSERT_TRUE(watching["ads"]["showing"].is_object()) << watching["ads"].dump();
    EXPECT_EQ(watching["ads"]["showing"]["kind"], "RewardedVideo");
    EXPECT_EQ(watching["ads"]["showing"]["name"], "Charge_Hint");
    EXPECT_EQ(watching["ads"]["showing"]["closable"], false);
    EXPECT_EQ(watching["audio"]["music"], "paused");
    EXPECT_EQ(Button(watching, "HintButton")["interactable"], false);
    EXPECT_EQ(Button(watching, "AdCloseButton")["interactable"], false);

    // Both ways of closing are tried while closable is false. The tap's answer is not checked;
    // what matters is that the ad is still showing afterwards.
    game.Send("tapui AdCloseButton");
    game.Send("key escape");
    game.Send("frames 2");
    ASSERT_TRUE(game.Send("state")["ads"]["showing"].is_object()) << "not before its time";

    game.Send("wait 5");  // watched to the end
    watching = game.Send("state");
    EXPECT_EQ(watching["ads"]["showing"]["closable"], true);
    ASSERT_TRUE(game.Send("tapui AdCloseButton").value("ok", false));
    game.Send("wait 0.6");
    const json thanked = game.Send("state");
    EXPECT_TRUE(thanked["ads"]["showing"].is_null());
    EXPECT_EQ(thanked["audio"]["music"], "playing");
    EXPECT_TRUE(Logged(thanked, "Vrel:: Reward Video Ad Earned: Charge_Hint 1"));
    ASSERT_EQ(thanked["ui"]["message"]["type"], "Single");

    ASSERT_TRUE(game.Send("tapui MessageWindow_Single/Button1").value("ok", false));
    game.Send("wait 0.6");
    EXPECT_EQ(game.Send("state")["hintCount"], 4) << "refilled to five, one shown at once";
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(AdsFlowTest, ClearingLevelsElevenAndTwelveShowsTheInterstitialOnTheSecond) {
    Prepare(5);
    PlaySession game(Args());
    Start(game);
    Solve(game, 11);
    // As long as the two waits after level 12 together, 3.5 + 0.8 seconds, so level 11 is checked
    // at a moment when the ad would already be up.
    game.Send("wait 4.3");
    json after = game.Send("state");
    EXPECT_TRUE(after["ads"]["showing"].is_null()) << "the first eligible level of the run";
    ASSERT_TRUE(game.Send("tapui ClearButton").value("ok", false));
    game.Send("wait 1.2");

    Solve(game, 12);
    game.Send("wait 3.5");
    EXPECT_TRUE(game.Send("state")["ads"]["showing"].is_null())
        << "two seconds after the fireworks";
    // Brings the total to 4.3 seconds: the ad has to open between 3.5 and 4.3.
    game.Send("wait 0.8");
    after = game.Send("state");
    ASSERT_TRUE(after["ads"]["showing"].is_object()) << after["ads"].dump();
    EXPECT_EQ(after["ads"]["showing"]["kind"], "Interstitial");
    EXPECT_EQ(after["ads"]["showing"]["name"], "Default");
    EXPECT_EQ(after["audio"]["music"], "paused");
    EXPECT_EQ(Button(after, "ClearButton")["interactable"], false) << "under the ad";

    game.Send("wait 6.5");  // nobody closes it: it goes by itself a second after its time
    after = game.Send("state");
    EXPECT_TRUE(after["ads"]["showing"].is_null());
    EXPECT_EQ(after["audio"]["music"], "playing");
    EXPECT_TRUE(game.Send("tapui ClearButton").value("ok", false));
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(AdsFlowTest, MovingOnDuringTheCelebrationStillCountsTheLevel) {
    Prepare(5);
    PlaySession game(Args());
    Start(game);
    Solve(game, 11);
    // Shorter than the 3.5 seconds at which the test above still sees no ad, so the player leaves
    // before the timed ad could come.
    game.Send("wait 2.3");
    ASSERT_TRUE(game.Send("tapui NextLevelButton").value("ok", false));
    game.Send("wait 1.2");
    Solve(game, 12);
    game.Send("wait 2.3");
    ASSERT_TRUE(game.Send("tapui NextLevelButton").value("ok", false));
    // Only two frames after the tap, so the ad must come from moving on and not from the timer.
    game.Send("frames 2");
    const json state = game.Send("state");
    ASSERT_TRUE(state["ads"]["showing"].is_object()) << state["ads"].dump();
    EXPECT_EQ(state["ads"]["showing"]["kind"], "Interstitial");
    // Long enough for the ad to go by itself, as nobody closes it, and for level 13 to be up.
    game.Send("wait 7.5");
    const json next = game.Send("state");
    EXPECT_EQ(next["board"]["name"], "Board_1_13");
    EXPECT_EQ(Button(next, "ClearButton"), nullptr) << "the old level's clear button is dropped";
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
