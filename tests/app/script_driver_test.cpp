// The script driver through the real binary: one JSON answer a line, bad commands answered
// and survived, the end of input ending the run cleanly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/binary_runner.h"
#include "app/command_line.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backend/null/null_backend.h"
#include "engine/engine.h"
#include "engine_io/temp_dir.h"

namespace {

// Runs the binary with `args` (no shell, so an empty argument stays one) and input from
// /dev/null; returns the exit code and what it wrote to standard error.
std::pair<int, std::string> RunWithArgs(const std::vector<std::string>& args,
                                        const std::filesystem::path& errFile) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The entries point into the strings of args, which live until the exec. execv wants the
        // program's name first and a null pointer last. It returns only when it fails, and then
        // _exit ends the child with 127 without running the test process's own exit handlers.
        std::vector<char*> argv = {const_cast<char*>(QUILLORY_BINARY)};
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        const int in = ::open("/dev/null", O_RDONLY);
        // Emptied on each run, because callers reuse one path and an earlier message must not
        // satisfy a later case.
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(err, 2);
        ::execv(QUILLORY_BINARY, argv.data());
        ::_exit(127);
    }
    // The wait comes before the read, so the error file is finished by then. A child ended by a
    // signal gives -1.
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream in(errFile);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(ScriptDriver, AnswersEveryCommandWithOneLine) {
    const BinaryRun run = RunQuillory("frames 3\nstate\nbogus\nquit\n", "");
    ASSERT_EQ(run.answers.size(), 4u);
    EXPECT_EQ(run.answers[0]["ok"], true);
    EXPECT_EQ(run.answers[0]["frame"], 3);
    // Asking for the state steps no frame, so the count is still the 3 of the command before.
    EXPECT_EQ(run.answers[1]["frame"], 3);
    EXPECT_EQ(run.answers[1]["screen"]["width"], 540);
    EXPECT_EQ(run.answers[2]["ok"], false);
    EXPECT_TRUE(run.answers[2].contains("error"));
    EXPECT_EQ(run.exitCode, 0);
}

TEST(ScriptDriver, MalformedCommandsNeverEndTheRun) {
    // Missing words, extra words, negative or non-numeric counts, an unknown direction and a drag
    // of zero steps. "1e999" looks like a number but is too large for a double, and "tapui
    // Nothing" is well formed but names no object.
    const char* bad[] = {"frames", "frames -1",     "frames x",       "wait nan",
                         "tap 1",  "drag 1 2 3",    "drag 0 0 1 1 0", "key sideways",
                         "shot a", "tapui Nothing", "press 1e999 2",  "frames 1 2",
                         "live",   "live -1",       "live 1 2"};
    std::string script;
    for (const char* c : bad) {
        script += std::string(c) + "\n";
    }
    script += "frames 1\n";  // still alive afterwards
    const BinaryRun run = RunQuillory(script, "");
    // One answer for each bad line and one for the last good one. Only with this count does answer
    // i belong to bad[i].
    ASSERT_EQ(run.answers.size(), std::size(bad) + 1);
    for (size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << bad[i];
    }
    EXPECT_EQ(run.answers.back()["ok"], true);
    EXPECT_EQ(run.exitCode, 0) << "end of input ends the run cleanly";
}

TEST(ScriptDriver, ExtraWordsAndEmptyPathPartsAreRefused) {
    // On the main menu, where OptionButton exists: "/OptionButton" must not match it.
    const BinaryRun run = RunQuillory(
        "wait 3.5\ntapui /OptionButton\ntapui OptionButton/\ntapui Canvas//OptionButton\n"
        "state extra\nquit now\nframes 1\n",
        "");
    ASSERT_EQ(run.answers.size(), 7u);
    // Answer 0 belongs to the wait. Answers 1 to 5 are the three paths with an empty part, then
    // state and quit with a word too many.
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << i;
    }
    EXPECT_EQ(run.answers[6]["ok"], true) << "quit with extra words did not quit";
}

TEST(ScriptDriver, NamedFilesMustBeRegularFilesAndFoldersFolders) {
    TempDir dir;
    const std::string folder = dir.Path().string();
    const std::string fifo = (dir.Path() / "pipe").string();
    // Opening a named pipe for reading blocks until a writer comes, so a program that opened it
    // before checking its kind would hang here instead of reporting an error.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = (dir.Path() / "file").string();
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--script", folder}, "not a regular file"}, {{"--settings", fifo}, "not a regular file"},
        {{"--script", fifo}, "not a regular file"},   {{"--screenshot-dir", file}, "not a folder"},
        {{"--data-dir", file}, "not a folder"},       {{"--data-dir", ""}, "not an empty one"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless"};
        // The option under test follows --headless, so a run that did accept it would open no
        // window.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto [code, err] = RunWithArgs(args, dir.Path() / "stderr.txt");
        EXPECT_EQ(code, 2) << c.args[0];
        EXPECT_NE(err.find(c.error), std::string::npos) << c.args[0] << ": " << err;
    }
}

TEST(ScriptDriver, WaitAndPointerCommandsStepTheDocumentedFrames) {
    const BinaryRun run = RunQuillory("wait 1\ntap 10 10\ndrag 0 0 50 50 4\nkey up\n", "");
    ASSERT_EQ(run.answers.size(), 4u);
    // One second is 60 frames. The tap adds two (62), the drag six (68) and the key one (69); all
    // four commands share one run, so the counts add up.
    EXPECT_EQ(run.answers[0]["frame"], 60);
    EXPECT_EQ(run.answers[1]["frame"], 62);
    EXPECT_EQ(run.answers[2]["frame"], 68);  // press, 4 moves, release
    EXPECT_EQ(run.answers[3]["frame"], 69);
}

// Headless frames have no pacer of their own: a live second must still be a second of
// frames at 60 Hz, not a spin of thousands.
TEST(ScriptDriver, LiveRunsPacedFramesForTheRealTimeAsked) {
    const BinaryRun run = RunQuillory("frames 2\nlive 0.25\nstate\n", "");
    ASSERT_EQ(run.answers.size(), 3u);
    const auto& live = run.answers[1];
    ASSERT_EQ(live["ok"], true);
    EXPECT_GE(live["seconds"].get<double>(), 0.25);
    EXPECT_GE(live["frames"].get<int>(), 1);
    // The limit is 0.25 * 60 + 2 = 17 frames: 15 at the full rate and two to spare. The lower
    // limit is a single frame, because a busy machine may manage far fewer than 15.
    EXPECT_LE(live["frames"].get<int>(), 0.25 * 60 + 2);
    // The live frames continue the count from the two stepped before, and the state command adds
    // none.
    EXPECT_EQ(live["frame"], 2 + live["frames"].get<int>());
    EXPECT_EQ(run.answers[2]["frame"], live["frame"]);
}

// A backend whose pacer reports long deltas (a slow frame, a stall) without sleeping: the
// live loop must still run at its frame rate, not wait out each reported delta again.
class SlowDeltaBackend : public engine::NullBackend {
public:
    // Returns at once while claiming a tenth of a second, as if frames came at 10 Hz.
    double NextFrameDelta(engine::Engine&) override { return 0.1; }
};

TEST(ScriptDriver, LiveKeepsItsRateWhenTheBackendReportsLongFrames) {
    engine::Engine engine;
    SlowDeltaBackend backend;
    engine.backend = &backend;
    app::Runner runner(engine, backend, false);
    app::ScriptDriver driver(runner, std::nullopt);
    bool quit = false;
    // Run inside this process rather than through the binary, so that the test's own backend can
    // be put in.
    const auto answer = driver.Execute("live 0.5", quit);
    ASSERT_EQ(answer["ok"], true);
    EXPECT_GT(answer["frames"].get<int>(), 10) << "about 30 frames at 60 Hz, 5 at 10 Hz";
    // The objects go while the backend is still in place. The pointer is cleared afterwards
    // because backend is declared after engine and so is destroyed before it.
    engine.DestroyAll();
    engine.backend = nullptr;
}

TEST(CommandLine, ParsesOptionsAndRefusesBadOnes) {
    std::string error;
    auto cl = app::ParseCommandLine({"--headless", "--window", "720x1280", "--seed", "7"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->windowWidth, 720);
    EXPECT_EQ(cl->windowHeight, 1280);
    EXPECT_EQ(cl->seed, 7u);
    // Half a window size, an empty window, a seed of zero and a negative one, an option without
    // its value, three insets where four are needed, a negative inset and an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--window", "720"},
                                                                  {"--window", "0x0"},
                                                                  {"--seed", "0"},
                                                                  {"--seed", "-3"},
                                                                  {"--data-dir"},
                                                                  {"--safe-area", "88,0,68"},
                                                                  {"--safe-area", "-4,0,0,0"},
                                                                  {"--frobnicate"}}) {
        EXPECT_FALSE(app::ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// A headless run places the game as a window of the --window size would: wider than 3:4 the
// game is its centred 3:4 part, and the platform's insets become the game's.
TEST(HeadlessWindow, ReportsTheGameAreaAndSafeAreaAWindowWouldHave) {
    // left is the width of the strip between the window's left edge and the game.
    struct Case {
        const char* args;
        int width, height, left;
        int insetTop, insetBottom;
    };
    // For 1600x900 the height allows a width of 900 * 3 / 4 = 675, and (1600 - 675) / 2 = 462.5 is
    // expected as 462. For 2000x1000 it is 750 wide with (2000 - 750) / 2 = 625 at the left.
    // 540x1170 is narrower than 3:4, so the game fills the window. The insets are given as top,
    // right, bottom, left.
    const Case cases[] = {
        {"--window 1600x900", 675, 900, 462, 0, 0},
        {"--window 2000x1000 --safe-area 40,0,30,0", 750, 1000, 625, 40, 30},
        {"--window 540x1170 --safe-area 88,0,68,0", 540, 1170, 0, 88, 68},
    };
    for (const Case& c : cases) {
        const BinaryRun run = RunQuillory("state\n", c.args);
        ASSERT_EQ(run.exitCode, 0) << c.args;
        ASSERT_EQ(run.answers.size(), 1u) << c.args;
        const auto& s = run.answers[0];
        EXPECT_EQ(s["screen"]["width"], c.width) << c.args;
        EXPECT_EQ(s["screen"]["height"], c.height) << c.args;
        EXPECT_EQ(s["gameArea"]["left"], c.left) << c.args;
        EXPECT_EQ(s["safeArea"]["top"], c.insetTop) << c.args;
        EXPECT_EQ(s["safeArea"]["bottom"], c.insetBottom) << c.args;
    }
}

}  // namespace
