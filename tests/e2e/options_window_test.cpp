// The real binary, headless: the options window toggles all four options from the main menu
// and from the play screen, the values survive a restart, the window blocks the board while
// open, and its exit returns to the main menu after the confirmation.
#include <gtest/gtest.h>

#include <string>

#include "app/binary_runner.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// The window pages its rows: two pages over the menu, three over the play screen (its exit
// button takes a row's room); each script turns back to the first page.
constexpr const char* kToggleAll =
    "tapui MusicSwitch\ntapui AudioSwitch\ntapui HapticSwitch\ntapui OptionsPageNextButton\n"
    "wait 0.3\ntapui DarkSwitch\ntapui OptionsPagePrevButton\nwait 1\n";
// Each switch is tapped once, as in kToggleAll, but split by the three pages: music and audio on
// the first, haptic and dark on the second. The last two page taps go from the second page to the
// third and from there round to the first.
constexpr const char* kToggleAllInPlay =
    "tapui MusicSwitch\ntapui AudioSwitch\ntapui OptionsPageNextButton\nwait 0.3\n"
    "tapui HapticSwitch\ntapui DarkSwitch\ntapui OptionsPageNextButton\nwait 0.3\n"
    "tapui OptionsPageNextButton\nwait 1\n";

// The runs of one test share the folder in `data`, so a second Run acts as a restart on the first
// run's saves. The test framework builds a new fixture for each test, so no test sees another's
// options.
class OptionsWindowTest : public ::testing::Test {
protected:
    BinaryRun Run(const std::string& script) {
        return RunQuillory(
            script, "--data-dir " + data.Path().string() + " --content " + QUILLORY_CONTENT_DIR);
    }
    // Only the four switches vary; the other six entries are fixed at the values a new data folder
    // starts with. Tests compare the whole object, so a toggle that also changed one of those six
    // would fail.
    static json Options(bool music, bool audio, bool haptic, bool dark) {
        return {{"music", music},     {"audio", audio},      {"haptic", haptic},
                {"dark", dark},       {"largeText", false},  {"reducedMotion", false},
                {"tileMarks", false}, {"leftHanded", false}, {"musicVolume", 1.0},
                {"audioVolume", 1.0}};
    }
    // Every answer must be ok; the states in order.
    static std::vector<json> States(const BinaryRun& run) {
        std::vector<json> out;
        // Only answers with a "scene" key are kept, so an index into the result counts the
        // script's `state` commands, not its lines. A refused command is reported here but does
        // not stop the loop; callers check the size before they index.
        for (const json& a : run.answers) {
            EXPECT_EQ(a["ok"], true) << a.dump();
            if (a.contains("scene")) {
                out.push_back(a);
            }
        }
        return out;
    }
    TempDir data;
};

TEST_F(OptionsWindowTest, TogglesAllFourFromTheMenuAndFromThePlayScreen) {
    // The leading std::string makes each + a string join; two char pointers cannot be added.
    const std::string script = std::string("wait 3\ntapui OptionButton\nwait 0.5\nstate\n") +
                               kToggleAll + "state\ntapui CloseButton\nwait 0.5\n" +
                               "tapui StartButton_Bridge\nwait 2\ntapui OptionButton\n" +
                               "wait 0.5\nstate\n" + kToggleAllInPlay + "state\nquit\n";
    const std::vector<json> states = States(Run(script));
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["scene"], "MainScene");
    EXPECT_EQ(states[0]["options"], Options(true, true, true, false));
    EXPECT_EQ(states[1]["options"], Options(false, false, false, true));
    EXPECT_EQ(states[1]["audio"]["music"], "stopped");
    EXPECT_EQ(states[2]["scene"], "PlayScene");
    EXPECT_FALSE(states[2]["allowTouch"].get<bool>()) << "the board waits while the window is open";
    EXPECT_FALSE(states[2]["tutorial"]["shown"].get<bool>()) << "the window hides the tutorial";
    // The second round of taps undoes the first: music goes true, false, true and dark goes false,
    // true, false. This shows that the play screen's window works on the same values as the
    // menu's.
    EXPECT_EQ(states[3]["options"], Options(true, true, true, false));
    EXPECT_EQ(states[3]["audio"]["music"], "playing");
}

TEST_F(OptionsWindowTest, TheValuesSurviveARestart) {
    const std::vector<json> first = States(
        Run(std::string("wait 3\ntapui OptionButton\nwait 0.5\n") + kToggleAll + "state\nquit\n"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["options"], Options(false, false, false, true));

    // This run taps nothing, so the values it reports can only come from the data folder.
    const std::vector<json> second = States(Run("wait 3\nstate\nquit\n"));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["options"], Options(false, false, false, true)) << "kept on disk";
    EXPECT_EQ(second[0]["audio"]["music"], "stopped") << "music off stays off at launch";
}

// Each option set by name (and the volumes by the window's steppers) is on disk for the next run,
// where the window's controls show it; bad names and values are refused without a change.
TEST_F(OptionsWindowTest, EveryOptionSetByNameSurvivesARestart) {
    // The script uses three spellings for a switch that is on: "on", "true" and "1". The music
    // volume is not set by name: two taps on its stepper take it from 1.0 to 0.8.
    const std::vector<json> first =
        States(Run("wait 3\noption largeText on\noption reducedMotion true\noption tileMarks 1\n"
                   "option leftHanded on\noption audioVolume 0.4\noption dark on\n"
                   "tapui OptionButton\nwait 0.5\ntapui MusicVolumeDown\ntapui MusicVolumeDown\n"
                   "wait 0.5\nstate\nquit\n"));
    ASSERT_EQ(first.size(), 1u);
    const json expected = {{"music", true},     {"audio", true},      {"haptic", true},
                           {"dark", true},      {"largeText", true},  {"reducedMotion", true},
                           {"tileMarks", true}, {"leftHanded", true}, {"musicVolume", 0.8},
                           {"audioVolume", 0.4}};
    EXPECT_EQ(first[0]["options"], expected);

    // States would fail on the refused commands, so the raw answers are read by position, one for
    // each script line: 0 is the wait, 1 the first state, 2 to 5 the four bad options, 8 and 11
    // the states with the window on its first and second page, and 12 the quit.
    const BinaryRun again =
        Run("wait 3\nstate\noption largeText maybe\noption musicVolume 1.5\noption shiny on\n"
            "option tileMarks\ntapui OptionButton\nwait 0.5\nstate\n"
            "tapui OptionsPageNextButton\nwait 0.3\nstate\nquit\n");
    ASSERT_EQ(again.answers.size(), 13u);
    EXPECT_EQ(again.answers[1]["options"], expected) << "kept on disk";
    for (size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(again.answers[i]["ok"], false) << again.answers[i].dump();
    }
    EXPECT_EQ(again.answers[8]["options"], expected) << "refused commands change nothing";
    // Button names from both pages go into one set, so the check below does not depend on which
    // page holds a control.
    json looks = json::object();
    for (const size_t page : {8u, 11u}) {
        for (const json& b : again.answers[page]["ui"]["buttons"]) {
            looks[b["name"].get<std::string>()] = true;
        }
    }
    for (const char* control : {"LargeTextSwitch", "ReducedMotionSwitch", "TileMarksSwitch",
                                "LeftHandedSwitch", "MusicVolumeDown", "AudioVolumeUp"}) {
        EXPECT_TRUE(looks.contains(control)) << control;
    }
}

TEST_F(OptionsWindowTest, ExitAsksFirstAndThenReturnsToTheMainMenu) {
    // Button2 cancels and Button1 confirms. After the cancel, ExitButton is tapped again without
    // OptionButton, which works only if the window has come back; States expects that tap to be
    // ok. The last state comes from starting the chapter again, to show that no open window is
    // left to block the board.
    const std::vector<json> states = States(
        Run("wait 3\ntapui StartButton_Bridge\nwait 2\ntapui OptionButton\nwait 0.5\n"
            "tapui ExitButton\nwait 1\nstate\ntapui MessageWindow_Double/Button2\nwait 1\nstate\n"
            "tapui ExitButton\nwait 1\ntapui MessageWindow_Double/Button1\nwait 2\nstate\n"
            "tapui StartButton_Bridge\nwait 2\nstate\nquit\n"));
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["scene"], "PlayScene") << "nothing leaves before the confirmation";
    EXPECT_FALSE(states[0]["allowTouch"].get<bool>()) << "the confirmation box is open";
    EXPECT_EQ(states[1]["scene"], "PlayScene");
    EXPECT_FALSE(states[1]["allowTouch"].get<bool>()) << "cancel reopened the window";
    EXPECT_EQ(states[2]["scene"], "MainScene");
    EXPECT_EQ(states[3]["scene"], "PlayScene");
    EXPECT_TRUE(states[3]["allowTouch"].get<bool>()) << "the window is closed after the exit";
}

}  // namespace
