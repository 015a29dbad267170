// The level select through the real binary on the shipped chapters: the marks a save gives,
// scrolling by keys, wheel and drag (with momentum), a locked level's notice, an open level
// played behind the cover, and the way in from the play screen's level number.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/binary_runner.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// Level 37 of chapter 1 saved; level 1 solved without a hint, level 2 with one (old levels 3 ...
// 37 have no record: a save from before records were kept).
class LevelSelectTest : public ::testing::Test {
protected:
    // Member objects are built before the constructor body runs, so `data` already exists here
    // although it is declared further down. The unnamed stream closes with the statement, which
    // puts the whole save on disk before a test starts the program.
    LevelSelectTest() {
        std::ofstream(data.Path() / "prefs.json")
            << R"({"format":1,"values":{"SAVED_LEVEL_CH1":{"i":37},)"
            << R"("LEVEL_RECORDS_CH1":{"s":"1;c5,s9"}}})"
            << "\n";
    }
    // Runs `script` after the menu is up; every answer of `state` in order.
    std::vector<json> States(const std::string& script) {
        // "quit" is appended directly, so a script has to end with a line break or its last
        // command would run into it.
        const BinaryRun run = RunQuillory("wait 3\n" + script + "quit\n",
                                          "--seed 1 --data-dir '" + data.Path().string() + "'");
        std::vector<json> states;
        for (const json& answer : run.answers) {
            // An answer without "ok" counts as failed. The check doesn't stop the loop, so a bad
            // command is reported with its full answer and the later states are still collected.
            EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
            // Other commands' answers are dropped, so s[0] is the first "state" of the script
            // however many taps and waits precede it.
            if (answer.contains("levelSelect")) {
                states.push_back(answer);
            }
        }
        return states;
    }
    // Looks among the cells the state lists as shown. A level scrolled out of view therefore gives
    // "not shown", which the tests keep apart from "Locked".
    static std::string MarkOf(const json& state, int level) {
        for (const json& cell : state["levelSelect"]["shown"]) {
            if (cell["level"] == level) {
                return cell["mark"];
            }
        }
        return "not shown";
    }

    // Googletest builds a new fixture object for each test, so a test that plays or scrolls starts
    // from the save written above and not from what another test left.
    TempDir data;
};

TEST_F(LevelSelectTest, ShowsTheMarksOfASaveAndScrollsByKeysAndWheel) {
    // Seven states: after opening, then after home, end, page up, wheel, down and escape. A frame
    // runs after each input so that the state read next already shows its effect.
    const std::vector<json> s = States(
        "tapui LevelSelectButton_Bridge\nwait 0.5\nstate\n"
        "key home\nframes 1\nstate\n"
        "key end\nframes 1\nstate\n"
        "key pageup\nframes 1\nstate\n"
        "wheel 1\nframes 1\nstate\n"
        "key down\nframes 1\nstate\n"
        "key escape\nframes 1\nstate\n");
    ASSERT_EQ(s.size(), 7u);
    const json& opened = s[0]["levelSelect"];
    EXPECT_EQ(opened["open"], true);
    EXPECT_EQ(opened["chapter"], 1);
    // The save holds 37 as the last level reached, so 38 is the open one: 37 before it is solved
    // and 39 after it is locked.
    EXPECT_EQ(opened["next"], 38) << "the level the chapter loads next";
    EXPECT_EQ(MarkOf(s[0], 38), "Open") << "it opens scrolled to the next level";
    EXPECT_EQ(MarkOf(s[0], 37), "Solved");
    EXPECT_EQ(MarkOf(s[0], 39), "Locked");

    EXPECT_EQ(s[1]["levelSelect"]["scroll"], 0);
    EXPECT_EQ(MarkOf(s[1], 1), "SolvedWithoutHint");
    EXPECT_EQ(MarkOf(s[1], 2), "Solved");
    EXPECT_EQ(MarkOf(s[1], 3), "Solved") << "an old save: hint use unknown";
    EXPECT_EQ(MarkOf(s[1], 100), "not shown") << "only the rows on screen are active";

    const json& bottom = s[2]["levelSelect"];
    EXPECT_GT(bottom["maxScroll"].get<float>(), 0);
    // The end is compared with the reported maximum and not with a number, so the check holds for
    // other chapter lengths and screen heights.
    EXPECT_EQ(bottom["scroll"], bottom["maxScroll"]);
    EXPECT_EQ(MarkOf(s[2], 100), "Locked");
    EXPECT_EQ(MarkOf(s[2], 1), "not shown");

    const float end = bottom["scroll"];
    const float afterPage = s[3]["levelSelect"]["scroll"];
    const float afterWheel = s[4]["levelSelect"]["scroll"];
    const float afterDown = s[5]["levelSelect"]["scroll"];
    // A row is 200 units high, as the wheel check below shows, so 400 is two rows.
    EXPECT_LT(afterPage, end - 400) << "a page is more than two rows";
    EXPECT_FLOAT_EQ(afterWheel, afterPage - 200) << "a notch up is one row up";
    // One row down undoes the wheel's row up and lands on the position after the page up again.
    EXPECT_FLOAT_EQ(afterDown, afterWheel + 200);
    EXPECT_EQ(s[6]["levelSelect"]["open"], false) << "back closes it";
    EXPECT_EQ(s[6]["scene"], "MainScene");
}

TEST_F(LevelSelectTest, ADragScrollsAndCarriesOnWithoutTappingACell) {
    // From the top, a finger pulls the grid up 300 pixels in 6 frames and lets go.
    const std::vector<json> s = States(
        "tapui LevelSelectButton_Bridge\nwait 0.5\nkey home\nframes 1\n"
        "drag 270 300 270 600 6\nstate\nwait 1\nstate\n");
    ASSERT_EQ(s.size(), 2u);
    // The first state is read straight after the release and the second one second later, so
    // growth between them can come from nothing but the movement carrying on.
    const float released = s[0]["levelSelect"]["scroll"];
    EXPECT_GT(released, 400) << "300 pixels are 600 canvas units at 540 wide, less the slop";
    EXPECT_GT(s[1]["levelSelect"]["scroll"].get<float>(), released) << "momentum";
    EXPECT_EQ(s[1]["levelSelect"]["open"], true) << "the drag's release tapped no level";
    EXPECT_EQ(s[1]["scene"], "MainScene");
}

TEST_F(LevelSelectTest, ALockedLevelSaysHowToOpenItAndAnOpenOnePlays) {
    // Cell 39 can be tapped at once because the select opens scrolled to level 38. Cell 2 is out
    // of view then, so "key home" has to come before its tap.
    const std::vector<json> s = States(
        "tapui LevelSelectButton_Bridge\nwait 0.5\ntapui LevelCell_39\nframes 20\nstate\n"
        "key home\nframes 1\ntapui LevelCell_2\nwait 2\nstate\n");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]["levelSelect"]["open"], true);
    EXPECT_EQ(s[0]["ui"]["toast"], "Level 39 is locked. Solve level 38 to go on.");
    EXPECT_EQ(s[0]["scene"], "MainScene");
    EXPECT_EQ(s[1]["scene"], "PlayScene");
    EXPECT_EQ(s[1]["board"]["name"], "Board_1_2");
    // Index 0 belongs to chapter 1. The selected level follows the tap while the saved one stays
    // where the save put it.
    EXPECT_EQ(s[1]["selectedLevel"][0], 2);
    EXPECT_EQ(s[1]["savedLevel"][0], 37) << "playing an old level changes no progress";
}

TEST_F(LevelSelectTest, TheLevelNumberOfThePlayScreenOpensItsChapter) {
    // The fixture's save says nothing about chapter 2, so it is a fresh chapter: level 1 open and
    // level 2 locked.
    const std::vector<json> s = States(
        "tapui StartButton_Tangram\nwait 2\ntapui LevelInfoText\nwait 0.3\nstate\n"
        "key escape\nframes 1\nstate\n");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]["levelSelect"]["open"], true);
    EXPECT_EQ(s[0]["levelSelect"]["chapter"], 2);
    EXPECT_EQ(MarkOf(s[0], 1), "Open");
    EXPECT_EQ(MarkOf(s[0], 2), "Locked");
    EXPECT_EQ(s[1]["levelSelect"]["open"], false);
    EXPECT_EQ(s[1]["scene"], "PlayScene") << "back closes the select, not the level";
}

}  // namespace
