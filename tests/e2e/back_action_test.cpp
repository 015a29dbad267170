// Back (Escape, `key escape` in scripts) through the real binary: each press does one thing,
// the topmost thing on screen, and nothing while the cover fades or a level loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/binary_runner.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// The `state` answers of a run, in order.
std::vector<json> States(const BinaryRun& run) {
    std::vector<json> out;
    for (const json& answer : run.answers) {
        // Keeping the answers that hold "ui" drops the replies to `wait`, `tapui` and `key`, so
        // index i below is the state after step i.
        if (answer.contains("ui")) {
            out.push_back(answer);
        }
    }
    return out;
}

std::string Args(const TempDir& data) {
    return "--data-dir " + data.Path().string() + " --content " + QUILLORY_CONTENT_DIR;
}

TEST(BackActionEndToEnd, EachPressClosesOrOpensOneThing) {
    TempDir data;
    struct Step {
        const char* what;
        const char* commands;  // followed by `state`
    };
    // The steps share one process, so each starts from the screen the one before left; moving or
    // adding a step shifts the indices the checks below use.
    const Step steps[] = {
        {"the main menu asks to leave", "wait 3\nkey escape\nwait 0.5"},
        {"the question is cancelled", "key escape\nwait 0.5"},
        {"the service screen closes, the options stay",
         "tapui OptionButton\nwait 1\ntapui LeaderboardButton\nwait 1\nkey escape\nwait 1"},
        {"the options close", "key escape\nwait 1"},
        {"ignored while the level loads", "tapui StartButton_Bridge\nwait 0.1\nkey escape\nwait 2"},
        {"the play screen opens the options", "key escape\nwait 1"},
        {"the options close again", "key escape\nwait 1"},
        {"a message box closes and nothing else", "tapui HintButton\nwait 0.5\nkey escape\nwait 1"},
    };
    std::string script;
    for (const Step& s : steps) {
        script += std::string(s.commands) + "\nstate\n";
    }
    const std::vector<json> states = States(RunQuillory(script + "quit\n", Args(data)));
    // A run that ends early gives fewer states; asserting here keeps states[i] within range below.
    ASSERT_EQ(states.size(), std::size(steps));
    const auto check = [&](size_t i, const char* scene, bool options, bool message) {
        SCOPED_TRACE(steps[i].what);
        const json& ui = states[i]["ui"];
        EXPECT_EQ(states[i]["scene"], scene);
        EXPECT_EQ(ui["optionsOpen"].get<bool>(), options);
        EXPECT_EQ(!ui["message"].is_null(), message) << ui["message"].dump();
    };
    check(0, "MainScene", false, true);
    EXPECT_EQ(states[0]["ui"]["message"]["title"], "Leave the game");
    check(1, "MainScene", false, false);
    check(2, "MainScene", true, false);
    // The press closed the screen on top; the check above shows it did not reach the options
    // window beneath.
    EXPECT_EQ(states[2]["gameService"]["screen"], nullptr);
    check(3, "MainScene", false, false);
    // Escape came 0.1 s after the start tap. Had it been kept until the level was in, the options
    // would be open here, as they are after step 5.
    check(4, "PlayScene", false, false);
    check(5, "PlayScene", true, false);
    check(6, "PlayScene", false, false);
    // Had the hint box not opened, or the press also gone through it, Escape would have opened the
    // options as in step 5; closed options rule out both.
    check(7, "PlayScene", false, false);
}

TEST(BackActionEndToEnd, LeavingFromTheMainMenuEndsTheRun) {
    TempDir data;
    const BinaryRun run = RunQuillory(
        "wait 3\nkey escape\nwait 0.5\ntapui MessageWindow_Double/Button1\nwait 1\nstate\n",
        Args(data));
    // Button1 confirms the question and the game exits before `state` is answered, so this script
    // needs no `quit`.
    EXPECT_TRUE(States(run).empty()) << "the game ended before the last command";
    ASSERT_FALSE(run.answers.empty());
    EXPECT_TRUE(run.answers.back()["ok"].get<bool>());
}

}  // namespace
