// Playing through the real binary: launch, start chapter 1 from the menu, solve the level on
// screen by dragging each group to its place, wait for the clear button, go on to the next
// level and quit; a second run on the same data folder resumes after the cleared level.
#include <gtest/gtest.h>

#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

class PlayLevelTest : public ::testing::Test {
protected:
    std::vector<std::string> Args() const {
        return {"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR};
    }
    // Launch and start chapter 1 from the main menu; the state once the level is playable.
    static json StartChapter(PlaySession& game, const std::string& button) {
        EXPECT_TRUE(game.Send("wait 3").value("ok", false));
        const json tap = game.Send("tapui " + button);
        EXPECT_TRUE(tap.value("ok", false)) << tap.dump();
        game.Send("wait 1.2");
        return game.Send("state");
    }

    TempDir data;
};

TEST_F(PlayLevelTest, SolveOnScreenThenNextLevelThenResume) {
    {
        PlaySession game(Args());
        const json state = StartChapter(game, "StartButton_Bridge");
        ASSERT_EQ(state["scene"], "PlayScene") << state.dump();
        ASSERT_EQ(state["board"]["name"], "Board_1_1");
        EXPECT_EQ(state["isCleared"], false);
        EXPECT_EQ(state["allowTouch"], true);

        const json solution = FirstSolution(LevelFile(1, 1));
        ASSERT_TRUE(solution.is_array()) << "the level tool solves level 1";
        ASSERT_TRUE(DragToSolution(game, state["board"], solution));
        game.Send("frames 2");
        const json solved = game.Send("state");
        EXPECT_EQ(solved["isCleared"], true);
        EXPECT_EQ(solved["allowTouch"], false);
        EXPECT_EQ(solved["savedLevel"][0], 1);
        for (const json& tile : solved["board"]["tiles"]) {
            EXPECT_TRUE(tile["snapped"].get<bool>()) << tile.dump();
        }

        // The clear button comes about 4 s after the solve, not before.
        game.Send("wait 3.5");
        EXPECT_FALSE(game.Send("tapui ClearButton").value("ok", true)) << "not yet shown";
        game.Send("wait 0.7");
        ASSERT_TRUE(game.Send("tapui ClearButton").value("ok", false));
        game.Send("wait 1.2");
        const json next = game.Send("state");
        EXPECT_EQ(next["board"]["name"], "Board_1_2");
        EXPECT_EQ(next["selectedLevel"][0], 2);
        EXPECT_EQ(next["isCleared"], false);
        EXPECT_TRUE(game.Send("quit").value("ok", false));
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        PlaySession game(Args());
        const json state = StartChapter(game, "StartButton_Bridge");
        EXPECT_EQ(state["savedLevel"][0], 1);
        EXPECT_EQ(state["selectedLevel"][0], 2);
        EXPECT_EQ(state["board"]["name"], "Board_1_2") << "resumes after the cleared level";
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
