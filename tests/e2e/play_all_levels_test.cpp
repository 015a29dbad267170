// Every level of both chapters, played in the headless game: each group is dragged to its
// place in the level tool's first solution, the level must clear, the saved level must move
// to it, and the navigator's next button leads to the following level. One run per block of
// levels, each starting from a save that has cleared the level before the block, so that the
// blocks run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/level/chapter_table.h"
#include "e2e/play_session.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

constexpr int kBlockLevels = 25;
constexpr int kMostBlocks = 4;  // blocks that start past the chapter's end pass at once

struct Block {
    ChapterInfo chapter;
    int first;  // the block's first level
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Block& s, std::ostream* os) {
    *os << "chapter " << s.chapter.number << " from level " << s.first;
}

class PlayAllLevelsTest : public ::testing::TestWithParam<Block> {
protected:
    TempDir data;
};

TEST_P(PlayAllLevelsTest, EveryLevelClears) {
    const ChapterInfo& c = GetParam().chapter;
    const int first = GetParam().first;
    const int count = ChapterLevelCount(c.number);
    ASSERT_GT(count, 0);
    ASSERT_LE(count, kBlockLevels * kMostBlocks) << "add blocks to play every level";
    if (first > count) {
        GTEST_SKIP() << "the chapter ends before level " << first;
    }
    const int last = std::min(count, first + kBlockLevels - 1);
    const size_t slot = static_cast<size_t>(c.number - 1);
    engine::PlayerPrefs::Open(data.Path());
    engine::PlayerPrefs::SetInt(c.saveKey, first - 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    // Between-levels interstitials would cover every second level from 12 on; this run is
    // about the levels, so it plays without ads.
    const std::filesystem::path settings = data.Path() / "no-ads.json";
    std::ofstream(settings) << R"({"Ads": {"AdMob": {}}})";
    PlaySession game({"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR,
                      "--settings", settings.string()});
    game.Send("wait 3");
    ASSERT_TRUE(game.Send(std::string("tapui ") + c.startButton).value("ok", false));
    game.Send("wait 1.2");
    for (int level = first; level <= last; ++level) {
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
        if (level == last) {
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

std::vector<Block> AllBlocks() {
    std::vector<Block> blocks;
    for (const ChapterInfo& c : kChapters) {
        for (int b = 0; b < kMostBlocks; ++b) {
            blocks.push_back({c, 1 + b * kBlockLevels});
        }
    }
    return blocks;
}

INSTANTIATE_TEST_SUITE_P(Blocks, PlayAllLevelsTest, ::testing::ValuesIn(AllBlocks()),
                         [](const auto& info) {
                             return std::string(info.param.chapter.startButton) + "_from_" +
                                    std::to_string(info.param.first);
                         });

}  // namespace
