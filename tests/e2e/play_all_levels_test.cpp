// Every level of both chapters, played in the headless game: each group is dragged to its
// place in the level tool's first solution, the level must clear, the saved level must move
// to it, and the navigator's next button leads to the following level. One run per chapter.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

struct Chapter {
    int number;
    const char* startButton;
};

class PlayAllLevelsTest : public ::testing::TestWithParam<Chapter> {
protected:
    TempDir data;
};

TEST_P(PlayAllLevelsTest, EveryLevelClears) {
    const Chapter c = GetParam();
    const int count = ChapterLevelCount(c.number);
    ASSERT_GT(count, 0);
    const size_t slot = static_cast<size_t>(c.number - 1);
    // Between-levels interstitials would cover every second level from 12 on; this run is
    // about the levels, so it plays without ads.
    const std::filesystem::path settings = data.Path() / "no-ads.json";
    std::ofstream(settings) << R"({"Ads": {"AdMob": {}}})";
    PlaySession game({"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR,
                      "--settings", settings.string()});
    game.Send("wait 3");
    ASSERT_TRUE(game.Send(std::string("tapui ") + c.startButton).value("ok", false));
    game.Send("wait 1.2");
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE("chapter " + std::to_string(c.number) + " level " + std::to_string(level));
        const json state = game.Send("state");
        ASSERT_EQ(state["board"]["name"],
                  "Board_" + std::to_string(c.number) + "_" + std::to_string(level));
        ASSERT_EQ(state["allowTouch"], true);
        const json solution = FirstSolution(LevelFile(c.number, level));
        ASSERT_TRUE(solution.is_array());
        ASSERT_TRUE(DragToSolution(game, state["board"], solution));
        game.Send("frames 1");
        const json solved = game.Send("state");
        ASSERT_EQ(solved["isCleared"], true) << solved["board"].dump();
        ASSERT_EQ(solved["savedLevel"][slot], level);
        if (level == count) {
            break;
        }
        // The navigator is back with the celebration, about 2 s after the solve.
        game.Send("wait 2.3");
        ASSERT_TRUE(game.Send("tapui NextLevelButton").value("ok", false));
        game.Send("wait 1.1");
    }
    EXPECT_TRUE(game.Send("quit").value("ok", false));
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chapters, PlayAllLevelsTest,
                         ::testing::Values(Chapter{1, "StartButton_Bridge"},
                                           Chapter{2, "StartButton_Tangram"}),
                         [](const auto& info) { return std::string(info.param.startButton); });

}  // namespace
