// The real binary, headless: the start-up reaches "MainScene" after the splash sequence with
// the managers' lines in order, the catalogue answers for both chapters, progress on disk is
// read at launch and survives the run, and bad settings never stop the start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/binary_runner.h"
#include "core/level/level_list.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// Counts the levels in a chapter's list with the game's own parser, so the expected values below
// follow the content instead of fixed numbers. Gives -1 when the parser returns no list.
int ChapterCount(int chapter) {
    std::ifstream in(std::filesystem::path(QUILLORY_CONTENT_DIR) / "Levels" /
                     ("chapter_" + std::to_string(chapter) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    auto list = ParseLevelList(text.str(), nullptr);
    return list ? static_cast<int>(list->size()) : -1;
}

class StartupTest : public ::testing::Test {
protected:
    // Tests index the answers by script line, counting from 0: for wait, state, quit the state is
    // answers[1]. Adding a line to a script therefore shifts the indices and the expected size.
    // `extra` goes last, after the data and content folders.
    BinaryRun Run(const std::string& script, const std::string& extra = "") {
        return RunQuillory(script, "--data-dir " + data.Path().string() + " --content " +
                                       QUILLORY_CONTENT_DIR + " " + extra);
    }
    // Writes values into the data folder's store the way the game's own store does.
    void Store(const std::vector<std::pair<std::string, int>>& values) {
        // The binary is a separate process that reads this folder at launch, so the values must be
        // saved and the store closed here before Run is called.
        engine::PlayerPrefs::Open(data.Path());
        for (const auto& [key, value] : values) {
            engine::PlayerPrefs::SetInt(key, value);
        }
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Close();
    }
    static std::vector<std::string> InitLines(const json& state) {
        std::vector<std::string> out;
        for (const auto& line : state["log"]) {
            // With position 0, rfind can match only at the start, so this is a prefix test. Kept
            // lines stay in log order, which the caller compares.
            if (line.get<std::string>().rfind("Initialize ", 0) == 0) {
                out.push_back(line.get<std::string>());
            }
        }
        return out;
    }
    // GoogleTest builds a new fixture for each test, so each starts with its own folder. Several
    // runs inside one test share it, which is how progress carries from one launch to the next.
    TempDir data;
};

// The two states bracket the end of the splash at 2.6 s: the first is asked for after 2.5 s, the
// second after 2.5 + 0.5 = 3 s.
TEST_F(StartupTest, FirstLaunchReachesTheMainMenuAfterTheSplash) {
    const BinaryRun run = Run("wait 2.5\nstate\nwait 0.5\nstate\nquit\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 5u);
    EXPECT_EQ(run.answers[1]["scene"], "SplashScene") << "0.3 + 2 + 0.3 s have not passed";
    const json& state = run.answers[3];
    EXPECT_EQ(state["scene"], "MainScene");
    EXPECT_EQ(
        InitLines(state),
        (std::vector<std::string>{"Initialize TransitionManager...", "Initialize AdManager...",
                                  "Initialize GameServiceManager...", "Initialize HapticManager...",
                                  "Initialize AudioManager...", "Initialize GameManager...",
                                  "Initialize LevelManager...", "Initialize ThemeManager..."}));
    EXPECT_EQ(state["chapter"], "Bridge");
    // Nothing is stored yet, so both chapters have 0 as the saved level and offer level 1, the one
    // after it.
    EXPECT_EQ(state["selectedLevel"], json::array({1, 1}));
    EXPECT_EQ(state["savedLevel"], json::array({0, 0}));
    EXPECT_EQ(state["hintCount"], 5);
}

TEST_F(StartupTest, StoredProgressIsReadAtLaunchAndKeptAcrossRuns) {
    const int count1 = ChapterCount(1);
    const int count2 = ChapterCount(2);
    // Saved level 2 should lead to level 3, so chapter 1 needs at least three levels. The check
    // also stops the test if the list could not be parsed and the count is -1.
    ASSERT_GE(count1, 3);
    ASSERT_GE(count2, 3);
    // Chapter 1 goes on at 2 + 1 = 3, while chapter 2 stays at count2 because there is no level
    // count2 + 1. The 4 under OPTION_AUDIO_PITCH is expected back as the hint count, which is 5 on
    // an empty store.
    Store({{"SAVED_LEVEL_CH1", 2}, {"SAVED_LEVEL_CH2", count2}, {"OPTION_AUDIO_PITCH", 4}});

    // Nothing is stored again between the launches, so the second one reads what the first left on
    // disk.
    for (int launch = 1; launch <= 2; ++launch) {
        const BinaryRun run = Run("wait 3\nstate\nquit\n");
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.answers.size(), 3u);
        const json& state = run.answers[1];
        EXPECT_EQ(state["savedLevel"], json::array({2, count2})) << "launch " << launch;
        // Chapter 2 is all cleared: it resumes at its last level, which needs its list read.
        EXPECT_EQ(state["selectedLevel"], json::array({3, count2})) << "launch " << launch;
        EXPECT_EQ(state["hintCount"], 4) << "launch " << launch;
    }
}

// The selected level is held to the chapter's count, which is also the number of its last level; a
// saved 100000 must not lead to a level 100001.
TEST_F(StartupTest, BeyondTheCountBothChaptersResumeAtTheirLastLevel) {
    Store({{"SAVED_LEVEL_CH1", 100000}, {"SAVED_LEVEL_CH2", 100000}});
    const BinaryRun run = Run("wait 3\nstate\nquit\n");
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1]["selectedLevel"], json::array({ChapterCount(1), ChapterCount(2)}));
}

TEST_F(StartupTest, MalformedOrMissingSettingsStillStartTheGame) {
    const std::filesystem::path bad = data.Path() / "bad-settings.json";
    // The text breaks off after a key, so it is not valid JSON. The unnamed stream is destroyed at
    // the end of the statement, which flushes and closes the file before the binary opens it.
    std::ofstream(bad) << "{\"GameTitle\": ";
    // none.json is never created, so the second pass covers a missing file. Both passes must reach
    // the menu and leave a settings line in the log.
    for (const std::filesystem::path& file : {bad, data.Path() / "none.json"}) {
        const BinaryRun run = Run("wait 3\nstate\nquit\n", "--settings " + file.string());
        ASSERT_EQ(run.answers.size(), 3u) << file;
        const json& state = run.answers[1];
        EXPECT_EQ(state["scene"], "MainScene") << file;
        bool logged = false;
        for (const auto& line : state["log"]) {
            logged |= line.get<std::string>().rfind("GameSettings:: ", 0) == 0;
        }
        EXPECT_TRUE(logged) << file;
    }
}

TEST_F(StartupTest, AStoreThatCannotBeReadIsLeftAloneAndThePlayerIsToldOnce) {
    // A FIFO would hold a plain open up for ever; the game must start and never replace it.
    const std::filesystem::path prefs = data.Path() / "prefs.json";
    // Mode 0600 lets the owner read and write, so the file's type is the obstacle, not its
    // permissions. Nothing ever writes to the FIFO, so a blocking read would keep the run from
    // finishing.
    ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0);
    const BinaryRun run =
        Run("wait 4\nstate\ntapui MessageWindow_Single/Button1\nwait 1\n"
            "state\nquit\n");
    ASSERT_EQ(run.answers.size(), 6u);
    const json& told = run.answers[1];
    EXPECT_EQ(told["scene"], "MainScene");
    EXPECT_EQ(told["ui"]["message"]["type"], "Single");
    EXPECT_NE(told["ui"]["message"]["comment"].get<std::string>().find("cannot be saved"),
              std::string::npos);
    EXPECT_TRUE(run.answers[4]["ui"]["message"].is_null()) << "told once, then closed";
    // A save that wrote a new file and renamed it over this one would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_fifo(prefs)) << "never written over";
}

// The services core answers whenever it answers, before or long after the main menu has
// replaced the splash: its one outcome line always shows.
TEST_F(StartupTest, TheServicesCoreOutcomeIsLoggedHoweverLateItComes) {
    // The table below holds references to these two strings, so they must be declared before it
    // and live as long.
    const std::string success = "Vrel:: Services core initialised.";
    const std::string failure =
        "Vrel:: Services core initialisation failed: the services core did not answer.";
    // The double braces matter: nlohmann::json turns a list of pairs that start with a string into
    // an object, so {{"Seconds", 0}} is {"Seconds":0}, while single braces would make an array.
    const struct {
        const char* label;
        json core;
        const std::string& outcome;
    } cases[] = {
        {"at once", {{"Seconds", 0}}, success},
        {"before the menu", {{"Seconds", 2}}, success},
        {"after the menu", {{"Seconds", 3}}, success},
        {"long after the menu", {{"Seconds", 10}}, success},
        {"failing after the menu", {{"Seconds", 3}, {"Fails", true}}, failure},
    };
    std::ifstream shipped(std::filesystem::path(QUILLORY_CONTENT_DIR) / "settings.json");
    const json base = json::parse(shipped);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh copy for each case, so the other settings stay as in the content folder and a
        // "Fails" from one case cannot reach the next.
        json settings = base;
        settings["ServicesCore"] = c.core;
        const std::filesystem::path file = data.Path() / "core-settings.json";
        std::ofstream(file) << settings.dump();
        // The wait of 12 s outlasts the longest delay in the table, 10 s.
        const BinaryRun run = Run("wait 12\nstate\nquit\n", "--settings " + file.string());
        ASSERT_EQ(run.answers.size(), 3u);
        const json& state = run.answers[1];
        EXPECT_EQ(state["scene"], "MainScene");
        std::vector<std::string> outcomes;
        for (const auto& line : state["log"]) {
            const std::string text = line.get<std::string>();
            if (text.rfind("Vrel:: Services core", 0) == 0) {
                outcomes.push_back(text);
            }
        }
        // Comparing the whole list also fails on a repeated line, or on a success and a failure in
        // the same run.
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
    }
}

TEST_F(StartupTest, WhatTheStoreFoundAtLaunchIsToldOnceOnTheMenu) {
    struct Case {
        const char* label;
        std::string contents;
        const char* told;  // a phrase of the message
        bool leftAsItIs;   // the file is neither moved nor written over
    };
    // The first save is well formed but has format 2; the second breaks off in the middle; the
    // third has text where a number belongs. In the third, one bad value is enough for the reset
    // message, although OPTION_MUSIC beside it is well formed.
    const Case cases[] = {
        {"a later release's save", R"({"format":2,"values":{"SAVED_LEVEL_CH1":{"i":5}}})",
         "newer version", true},
        {"a damaged save", R"({"format":1,"values":{"SAVED_LEVEL_CH1":)", "was reset", false},
        {"one value of the wrong type",
         R"({"format":1,"values":{"SAVED_LEVEL_CH1":{"i":"5"},"OPTION_MUSIC":{"i":0}}})",
         "was reset", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs its own folder, because the count of other files at the end would
        // include those left by an earlier case.
        const TempDir folder;
        const std::filesystem::path prefs = folder.Path() / "prefs.json";
        std::ofstream(prefs, std::ios::binary) << c.contents;
        const BinaryRun run = RunQuillory(
            "wait 4\nstate\ntapui MessageWindow_Single/Button1\nwait 1\nstate\nquit\n",
            "--data-dir " + folder.Path().string() + " --content " + QUILLORY_CONTENT_DIR);
        ASSERT_EQ(run.answers.size(), 6u);
        const json& told = run.answers[1];
        EXPECT_EQ(told["scene"], "MainScene");
        EXPECT_EQ(told["ui"]["message"]["type"], "Single");
        EXPECT_NE(told["ui"]["message"]["comment"].get<std::string>().find(c.told),
                  std::string::npos)
            << told["ui"]["message"];
        EXPECT_TRUE(run.answers[4]["ui"]["message"].is_null()) << "told once, then closed";
        std::ifstream in(prefs, std::ios::binary);
        std::stringstream now;
        now << in.rdbuf();
        // Checks both directions: the newer save must keep its exact bytes, and a damaged one must
        // no longer have them.
        EXPECT_EQ(now.str() == c.contents, c.leftAsItIs);
        size_t others = 0;
        // Counts whatever lies beside prefs.json: nothing for the newer save, exactly one entry
        // for a damaged one. Any further file the game leaves in the data folder would break this.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            others += entry.path().filename() != "prefs.json" ? 1 : 0;
        }
        EXPECT_EQ(others, c.leftAsItIs ? 0u : 1u) << "a damaged save is kept aside";
    }
}

}  // namespace
