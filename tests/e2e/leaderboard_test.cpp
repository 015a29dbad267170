// The leaderboard screen through the real binary: the options window's leaderboard button
// opens the game service's screen with the stored best of each chapter; the options window
// steps out of sight while it shows, and comes back when its close button shuts it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/binary_runner.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

bool HasButton(const json& state, const std::string& name) {
    for (const json& button : state["ui"]["buttons"]) {
        if (button["name"] == name) {
            return true;
        }
    }
    return false;
}

TEST(LeaderboardEndToEnd, TheOptionsButtonOpensTheScreenAndItsButtonClosesIt) {
    TempDir data;
    std::ofstream(data.Path() / "leaderboards.json")
        << R"({"format":1,"leaderboards":{"CgkIquillory_chapter_1":7},"achievements":{}})";
    const BinaryRun run = RunQuillory(
        "wait 3.5\ntapui OptionButton\nwait 1\ntapui LeaderboardButton\nwait 1\nstate\n"
        "tapui CloseButton\nwait 1\nstate\n"
        "tapui LeaderboardCloseButton\nwait 1\nstate\nquit\n",
        "--data-dir " + data.Path().string() + " --content " + QUILLORY_CONTENT_DIR);
    ASSERT_EQ(run.answers.size(), 13u);
    const json& open = run.answers[5];
    EXPECT_EQ(open["gameService"]["signedIn"], true);
    EXPECT_EQ(open["gameService"]["screen"], "Leaderboards");
    EXPECT_EQ(open["gameService"]["scores"], (json{{"Chapter_1", 7}}));
    EXPECT_TRUE(HasButton(open, "LeaderboardCloseButton"));
    EXPECT_TRUE(open["ui"]["optionsOpen"].get<bool>()) << "the options stay open beneath";
    EXPECT_FALSE(HasButton(open, "CloseButton")) << "the options window steps out of sight";
    EXPECT_FALSE(HasButton(open, "LeaderboardButton"));

    // A tap for the options window's close button finds nothing to press.
    const json& tappedBeneath = run.answers[8];
    EXPECT_EQ(tappedBeneath["gameService"]["screen"], "Leaderboards");
    EXPECT_TRUE(tappedBeneath["ui"]["optionsOpen"].get<bool>());

    EXPECT_TRUE(run.answers[9]["ok"].get<bool>()) << run.answers[9].dump();
    const json& closed = run.answers[11];
    EXPECT_EQ(closed["gameService"]["screen"], nullptr);
    EXPECT_FALSE(HasButton(closed, "LeaderboardCloseButton"));
    EXPECT_TRUE(closed["ui"]["optionsOpen"].get<bool>());
    EXPECT_TRUE(HasButton(closed, "CloseButton")) << "and comes back when the screen closes";
    EXPECT_TRUE(HasButton(closed, "LeaderboardButton"));
}

}  // namespace
