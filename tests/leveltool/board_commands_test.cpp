// daily and endless: the tool writes the board the game makes as a level file on stdout, and
// turns down bad dates, seeds and steps with a message and exit code 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/level/gen/board_recipes.h"

namespace {

struct ToolRun {
    int code = -1;
    std::string out;
};

// The arguments are the test's own constants, never outside input.
ToolRun Tool(const std::string& args) {
    const std::filesystem::path tool =
        std::filesystem::path(QUILLORY_BINARY).parent_path() / "leveltool";
    const std::string cmd = tool.string() + " " + args + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        run.out.append(buf, n);
    }
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BoardCommandsTest, WritesTheBoardTheGameMakes) {
    const std::pair<std::string, BoardOrder> cases[] = {
        {"daily 2027-01-04", DailyOrder({2027, 1, 4})},
        {"daily 2028-02-29", DailyOrder({2028, 2, 29})},
        {"endless 42 0", EndlessOrder(42, 0)},
        {"endless 0 36", EndlessOrder(0, 36)},
    };
    for (const auto& [args, order] : cases) {
        const ToolRun run = Tool(args);
        ASSERT_EQ(run.code, 0) << args;
        std::string why;
        const auto level = ParseLevelData(run.out, &why);
        ASSERT_TRUE(level.has_value()) << args << ": " << why;
        const auto board = BoardMaker::Make(order);
        ASSERT_TRUE(board.has_value()) << args;
        EXPECT_EQ(BoardDigest(*level), BoardDigest(*board)) << args;
    }
}

TEST(BoardCommandsTest, BadArgumentsExitWithUsage) {
    for (const char* args :
         {"daily", "daily 2027-02-29", "daily 2027-1-4", "daily today", "daily 2027-01-04 x",
          "endless", "endless 1", "endless -1 2", "endless 1 -2", "endless 1 2 3",
          "endless 1 1000001", "endless x 1", "endless 1 1e3"}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
    }
}

}  // namespace
