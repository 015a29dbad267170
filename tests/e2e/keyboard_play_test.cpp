// Playing by keyboard alone through the real binary: Tab and Return start chapter 1 from the
// menu, Tab lifts each group in turn (outlined, reported as board.keyHeld), the arrows carry it
// to its cells and Return drops it; the level is solved with no pointer at all, and a drop by
// keys is a move undo takes back. Escape puts a held group back before it opens the options.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

class KeyboardPlayTest : public ::testing::Test {
protected:
    // A fresh player who has cleared `cleared` levels of chapter 1, at its main menu.
    json StartAfter(PlaySession& game) {
        EXPECT_TRUE(game.Send("wait 3").value("ok", false));
        const json focus = game.Send("key tab");
        EXPECT_TRUE(focus.value("ok", false));
        EXPECT_EQ(game.Send("state")["ui"]["focus"], "StartButton_Bridge");
        game.Send("key return");
        game.Send("wait 1.5");
        return game.Send("state");
    }
    PlaySession Launch(int cleared) {
        std::ofstream(data.Path() / "prefs.json")
            << R"({"format":1,"values":{"SAVED_LEVEL_CH1":{"i":)" << cleared << "}}}";
        return PlaySession({"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR});
    }
    static json FirstTileOf(const json& state, int group) {
        for (const json& t : state["board"]["tiles"]) {
            if (t["group"] == group) {
                return t;
            }
        }
        return nullptr;
    }
    // Tab until `group` is held; false when it never comes round.
    static bool HoldGroup(PlaySession& game, int group, size_t groups) {
        for (size_t i = 0; i <= groups + 1; ++i) {
            if (game.Send("state")["board"]["keyHeld"] == group) {
                return true;
            }
            game.Send("key tab");
        }
        return false;
    }
    // Carries the held group until its first tile stands on the cell of its own slot.
    static void CarryHome(PlaySession& game, int group) {
        const json slot = FirstTileOf(game.Send("state"), group)["slot"];
        const json cell = game.Send("cell " + std::to_string(slot[0].get<int>()) + " " +
                                    std::to_string(slot[1].get<int>()));
        ASSERT_TRUE(cell.value("exists", false)) << cell.dump();
        const float tx = cell["world"][0], ty = cell["world"][1];
        for (int step = 0; step < 80; ++step) {
            const json at = FirstTileOf(game.Send("state"), group)["world"];
            const float dx = tx - at[0].get<float>(), dy = ty - at[1].get<float>();
            if (std::fabs(dy) > 0.2f) {
                game.Send(dy > 0 ? "key up" : "key down");
            } else if (std::fabs(dx) > 0.2f) {
                game.Send(dx > 0 ? "key right" : "key left");
            } else {
                return;
            }
        }
        ADD_FAILURE() << "group " << group << " never reached its cells";
    }

    TempDir data;
};

// Levels with one group (the first tutorial), a few, and many.
class KeyboardSolveTest : public KeyboardPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyboardSolveTest, EveryGroupCarriedHomeByKeysSolvesTheLevel) {
    const int level = GetParam();
    PlaySession game = Launch(level - 1);
    const json start = StartAfter(game);
    ASSERT_EQ(start["board"]["name"], "Board_1_" + std::to_string(level)) << start.dump();
    const json& groups = start["board"]["groups"];
    ASSERT_FALSE(groups.empty());
    for (const json& g : groups) {
        const int group = g["group"];
        SCOPED_TRACE(group);
        ASSERT_TRUE(HoldGroup(game, group, groups.size()));
        CarryHome(game, group);
        game.Send("key return");
        const json after = game.Send("state");
        EXPECT_EQ(after["board"]["keyHeld"], nullptr) << "dropped";
        for (const json& t : after["board"]["tiles"]) {
            if (t["group"] == group) {
                EXPECT_TRUE(t["snapped"].get<bool>()) << t.dump();
            }
        }
    }
    EXPECT_EQ(game.Send("state")["isCleared"], true);
    EXPECT_EQ(game.Send("state")["savedLevel"][0], level) << "stored as a solve by touch is";
}

INSTANTIATE_TEST_SUITE_P(Levels, KeyboardSolveTest, ::testing::Values(1, 12, 55));

// Escape puts a held group back where it was lifted and does nothing else; the next Escape is
// the play screen's Back again (it opens the options). Drops that do not fit leave the level
// unsolved, as a drag's would.
TEST_F(KeyboardPlayTest, EscapePutsTheHeldGroupBackBeforeItActsAsBack) {
    PlaySession game = Launch(11);
    const json start = StartAfter(game);
    const int group = start["board"]["groups"][0]["group"];
    const json before = FirstTileOf(start, group)["world"];
    ASSERT_TRUE(HoldGroup(game, group, start["board"]["groups"].size()));
    game.Send("key up");
    game.Send("key left");
    EXPECT_NE(FirstTileOf(game.Send("state"), group)["world"], before) << "carried";
    game.Send("key escape");
    game.Send("wait 0.5");
    const json back = game.Send("state");
    EXPECT_EQ(back["board"]["keyHeld"], nullptr);
    EXPECT_EQ(FirstTileOf(back, group)["world"], before) << "where it was lifted";
    EXPECT_EQ(back["moves"]["count"], 0) << "a group put back is no move";
    EXPECT_EQ(back["ui"]["optionsOpen"], false) << "that Escape was the group's";
    game.Send("key escape");
    game.Send("wait 0.5");
    EXPECT_EQ(game.Send("state")["ui"]["optionsOpen"], true);
}

// A drop by keys is a move like a drag's: it is stored, and Ctrl+Z takes it back to where the
// group was lifted.
TEST_F(KeyboardPlayTest, AKeyboardDropIsAMoveThatUndoTakesBack) {
    PlaySession game = Launch(11);
    const json start = StartAfter(game);
    const int group = start["board"]["groups"][0]["group"];
    ASSERT_TRUE(HoldGroup(game, group, start["board"]["groups"].size()));
    CarryHome(game, group);
    game.Send("key return");
    json s = game.Send("state");
    ASSERT_TRUE(FirstTileOf(s, group)["snapped"].get<bool>()) << "dropped on its cells";
    EXPECT_EQ(s["moves"]["count"], 1);
    EXPECT_EQ(s["moves"]["undoDepth"], 1);
    EXPECT_EQ(s["moves"]["storedBoard"], true);
    game.Send("key ctrl+z");
    game.Send("wait 0.4");  // it glides back
    s = game.Send("state");
    EXPECT_EQ(FirstTileOf(s, group)["world"], FirstTileOf(start, group)["world"]);
    EXPECT_FALSE(FirstTileOf(s, group)["snapped"].get<bool>());
    EXPECT_EQ(s["moves"]["count"], 0);
    EXPECT_EQ(s["moves"]["storedBoard"], false);
}

// The focus walks the screen on top only: the menu's controls, then the options window's
// while it is open (the menu under it is out of reach), then a message box's; Return presses
// the focused control and Escape is Back on each.
TEST_F(KeyboardPlayTest, TheFocusWalksTheScreenOnTopAndReturnPressesIt) {
    PlaySession game = Launch(0);
    game.Send("wait 3");
    const auto focus = [&game] { return game.Send("state")["ui"]["focus"]; };
    // Tab until `name` has the focus; false when it never comes round.
    const auto tabTo = [&](const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            game.Send("key tab");
            if (focus() == name) {
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(focus(), nullptr) << "no ring before a key";
    ASSERT_TRUE(tabTo("OptionButton"));
    game.Send("key return");
    game.Send("wait 0.6");
    const json open = game.Send("state");
    EXPECT_EQ(open["ui"]["optionsOpen"], true);
    EXPECT_EQ(open["ui"]["focus"], nullptr) << "its control is under the window now";
    for (int i = 0; i < 20; ++i) {
        game.Send("key tab");
        const std::string name = focus().get<std::string>();
        EXPECT_NE(name.rfind("StartButton", 0), 0u) << "the menu is out of reach: " << name;
    }
    game.Send("key right");  // the window's second page, where the look's switches are
    game.Send("wait 0.3");
    ASSERT_TRUE(tabTo("DarkSwitch"));
    game.Send("key space");
    game.Send("key down");
    EXPECT_EQ(focus(), "LargeTextSwitch") << "the arrow goes to the row below";
    game.Send("key escape");
    game.Send("wait 0.6");
    const json closed = game.Send("state");
    EXPECT_EQ(closed["ui"]["optionsOpen"], false);
    EXPECT_EQ(closed["options"]["dark"], true) << "Space pressed the switch";

    ASSERT_TRUE(tabTo("StartButton_Bridge"));
    game.Send("key return");
    game.Send("wait 1.5");
    ASSERT_TRUE(tabTo("HintButton")) << "past the last group the play screen's buttons";
    game.Send("key return");
    game.Send("wait 0.6");
    ASSERT_NE(game.Send("state")["ui"]["message"], nullptr);
    ASSERT_TRUE(tabTo("MessageWindow_Single/Button1"));
    game.Send("key return");
    game.Send("wait 0.6");
    EXPECT_EQ(game.Send("state")["ui"]["message"], nullptr);
}

}  // namespace
