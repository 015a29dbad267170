// Daily and endless boards through the real binary: the level tool writes the same board the
// game makes, its solution is dragged into place, and the day or the run's step is kept across
// a restart while a chapter's progress stays where it was. The clock is set by the script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

class MadeBoardsPlayTest : public ::testing::Test {
protected:
    std::vector<std::string> Args() const {
        return {"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR};
    }
    // The level tool's copy of a made board (`daily DATE` or `endless SEED STEP`) as a file.
    std::filesystem::path ToolBoard(const std::string& what) const {
        const std::filesystem::path tool =
            std::filesystem::path(QUILLORY_BINARY).parent_path() / "leveltool";
        const std::filesystem::path file = boards.Path() / "board.json";
        const std::string cmd = tool.string() + " " + what + " > " + file.string();
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return file;
    }
    // Taps a menu entry and waits in game time until its board is playable: the generator is
    // settled before each command, then the cover fades out.
    static json Enter(PlaySession& game, const std::string& button) {
        EXPECT_TRUE(game.Send("tapui " + button).value("ok", false)) << button;
        game.Send("wait 1.2");
        game.Send("frames 1");
        game.Send("wait 0.6");
        return game.Send("state");
    }
    static void Solve(PlaySession& game, const json& state, const std::filesystem::path& file) {
        const json solution = FirstSolution(file);
        ASSERT_TRUE(solution.is_array()) << "the level tool solves the made board";
        ASSERT_TRUE(DragToSolution(game, state["board"], solution));
        game.Send("frames 2");
    }

    TempDir data;
    TempDir boards;
};

TEST_F(MadeBoardsPlayTest, DailySolvedKeepsTheDayAndTheStreakNotTheChapter) {
    {
        PlaySession game(Args());
        game.Send("today 2027-01-04");
        game.Send("wait 3");
        const json state = Enter(game, "DailyButton");
        ASSERT_EQ(state["scene"], "PlayScene") << state.dump();
        ASSERT_EQ(state["daily"]["board"], "2027-01-04");
        ASSERT_EQ(state["isCleared"], false);
        // A hint is offered as on a level past the tutorials (the chapter's own selected
        // level 1 is a tutorial level), and taking one uses one.
        ASSERT_TRUE(game.Send("tapui HintButton").value("ok", false));
        game.Send("wait 0.5");
        const json asked = game.Send("state");
        ASSERT_TRUE(asked["ui"]["message"].is_object()) << asked["ui"].dump();
        EXPECT_EQ(asked["ui"]["message"]["comment"], "Show where a group goes?");
        ASSERT_TRUE(game.Send("tapui MessageWindow_Double/Button1").value("ok", false));
        game.Send("wait 0.5");
        EXPECT_EQ(game.Send("state")["hintCount"], 4);
        Solve(game, state, ToolBoard("daily 2027-01-04"));
        const json solved = game.Send("state");
        EXPECT_EQ(solved["isCleared"], true);
        EXPECT_EQ(solved["daily"]["solved"], json::array({"2027-01-04"}));
        EXPECT_EQ(solved["daily"]["streak"], 1);
        EXPECT_EQ(solved["savedLevel"], json::array({0, 0})) << "no chapter moves";
        EXPECT_EQ(solved["gameService"]["scores"], (json{{"Daily_Streak", 1}}));
        // Today is the calendar's last day: next leads nowhere new, previous to yesterday.
        game.Send("wait 2.5");
        const json shown = game.Send("state");
        bool sawNext = false;
        for (const json& b : shown["ui"]["buttons"]) {
            if (b["name"] == "NextLevelButton") {
                sawNext = true;
                EXPECT_EQ(b["looksActive"], false);
            }
        }
        EXPECT_TRUE(sawNext) << "a day's board has its arrows";
        ASSERT_TRUE(game.Send("tapui PrevLevelButton").value("ok", false));
        game.Send("wait 1.2");
        game.Send("frames 1");
        game.Send("wait 0.6");
        const json before = game.Send("state");
        ASSERT_EQ(before["daily"]["board"], "2027-01-03");
        // The second board past the free levels asks for the between-levels ad, as a level
        // above the first ten does; a chapter's level 1 never would.
        Solve(game, before, ToolBoard("daily 2027-01-03"));
        game.Send("wait 4.5");
        const json after = game.Send("state");
        EXPECT_EQ(after["daily"]["streak"], 2);
        EXPECT_EQ(after["daily"]["solved"], json::array({"2027-01-03", "2027-01-04"}));
        ASSERT_TRUE(after["ads"]["showing"].is_object()) << after["ads"].dump();
        EXPECT_EQ(after["ads"]["showing"]["kind"], "Interstitial");
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        // The next day: the streak holds while today is open; the clock moved back hides
        // nothing and a day after the clock's today cannot be played.
        PlaySession game(Args());
        game.Send("today 2027-01-05");
        game.Send("wait 3");
        const json menu = game.Send("state");
        EXPECT_EQ(menu["daily"]["streak"], 2);
        ASSERT_TRUE(game.Send("tapui CalendarButton").value("ok", false));
        game.Send("wait 0.5");
        game.Send("today 2027-01-04");
        ASSERT_TRUE(game.Send("tapui CalendarDay_2027-01-05").value("ok", false));
        game.Send("wait 1.5");
        const json refused = game.Send("state");
        EXPECT_EQ(refused["scene"], "MainScene") << "a future day is refused";
        EXPECT_EQ(refused["daily"]["playing"], "chapter");
        EXPECT_EQ(refused["daily"]["solved"], json::array({"2027-01-03", "2027-01-04"}));
        EXPECT_NE(refused["log"].dump().find("is not open yet"), std::string::npos);
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST_F(MadeBoardsPlayTest, EndlessStepKeptAcrossARestart) {
    uint64_t seed = 0;
    {
        PlaySession game(Args());
        game.Send("wait 3");
        const json state = Enter(game, "EndlessButton");
        ASSERT_EQ(state["scene"], "PlayScene") << state.dump();
        ASSERT_EQ(state["endless"]["playing"], true);
        EXPECT_EQ(state["endless"]["step"], 0);
        seed = state["endless"]["seed"].get<uint64_t>();
        ASSERT_GT(seed, 0u);
        Solve(game, state, ToolBoard("endless " + std::to_string(seed) + " 0"));
        const json solved = game.Send("state");
        EXPECT_EQ(solved["isCleared"], true);
        EXPECT_EQ(solved["endless"]["step"], 1);
        EXPECT_EQ(solved["savedLevel"], json::array({0, 0}));
        EXPECT_EQ(solved["gameService"]["scores"], (json{{"Endless_Step", 1}}));
        game.Send("wait 2.5");
        const json shown = game.Send("state");
        for (const json& b : shown["ui"]["buttons"]) {
            EXPECT_NE(b["name"], "NextLevelButton") << "the endless run has no arrows";
            EXPECT_NE(b["name"], "PrevLevelButton");
        }
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        PlaySession game(Args());
        game.Send("wait 3");
        const json menu = game.Send("state");
        EXPECT_EQ(menu["endless"]["seed"], seed);
        EXPECT_EQ(menu["endless"]["step"], 1);
        const json state = Enter(game, "EndlessButton");
        const std::string playing = "Playing the endless " + std::to_string(seed) + " 1 board.";
        EXPECT_NE(state["log"].dump().find(playing), std::string::npos) << state["log"].dump();
        Solve(game, state, ToolBoard("endless " + std::to_string(seed) + " 1"));
        EXPECT_EQ(game.Send("state")["endless"]["step"], 2);
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
