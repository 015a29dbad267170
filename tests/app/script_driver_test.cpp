// The script driver through the real binary: one JSON answer a line, bad commands answered
// and survived, the end of input ending the run cleanly.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/binary_runner.h"
#include "app/command_line.h"

namespace {

TEST(ScriptDriver, AnswersEveryCommandWithOneLine) {
    const BinaryRun run = RunQuillory("frames 3\nstate\nbogus\nquit\n", "");
    ASSERT_EQ(run.answers.size(), 4u);
    EXPECT_EQ(run.answers[0]["ok"], true);
    EXPECT_EQ(run.answers[0]["frame"], 3);
    EXPECT_EQ(run.answers[1]["frame"], 3);
    EXPECT_EQ(run.answers[1]["screen"]["width"], 540);
    EXPECT_EQ(run.answers[2]["ok"], false);
    EXPECT_TRUE(run.answers[2].contains("error"));
    EXPECT_EQ(run.exitCode, 0);
}

TEST(ScriptDriver, MalformedCommandsNeverEndTheRun) {
    const char* bad[] = {"frames", "frames -1",     "frames x",       "wait nan",
                         "tap 1",  "drag 1 2 3",    "drag 0 0 1 1 0", "key sideways",
                         "shot a", "tapui Nothing", "press 1e999 2",  "frames 1 2"};
    std::string script;
    for (const char* c : bad) {
        script += std::string(c) + "\n";
    }
    script += "frames 1\n";  // still alive afterwards
    const BinaryRun run = RunQuillory(script, "");
    ASSERT_EQ(run.answers.size(), std::size(bad) + 1);
    for (size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << bad[i];
    }
    EXPECT_EQ(run.answers.back()["ok"], true);
    EXPECT_EQ(run.exitCode, 0) << "end of input ends the run cleanly";
}

TEST(ScriptDriver, WaitAndPointerCommandsStepTheDocumentedFrames) {
    const BinaryRun run = RunQuillory("wait 1\ntap 10 10\ndrag 0 0 50 50 4\nkey up\n", "");
    ASSERT_EQ(run.answers.size(), 4u);
    EXPECT_EQ(run.answers[0]["frame"], 60);
    EXPECT_EQ(run.answers[1]["frame"], 62);
    EXPECT_EQ(run.answers[2]["frame"], 68);  // press, 4 moves, release
    EXPECT_EQ(run.answers[3]["frame"], 69);
}

TEST(CommandLine, ParsesOptionsAndRefusesBadOnes) {
    std::string error;
    auto cl = app::ParseCommandLine({"--headless", "--window", "720x1280", "--seed", "7"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->windowWidth, 720);
    EXPECT_EQ(cl->windowHeight, 1280);
    EXPECT_EQ(cl->seed, 7u);
    for (const auto& args : std::vector<std::vector<std::string>>{{"--window", "720"},
                                                                  {"--window", "0x0"},
                                                                  {"--seed", "0"},
                                                                  {"--seed", "-3"},
                                                                  {"--data-dir"},
                                                                  {"--frobnicate"}}) {
        EXPECT_FALSE(app::ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
