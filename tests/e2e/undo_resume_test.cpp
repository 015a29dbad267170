// Undo, restart and the board kept across runs, through the real binary on shipped levels: the
// level tool's solution is played but for its last group, taken back step by step with each
// undo control, played again and restarted (with its question), then solved; and a run killed
// mid-level comes back to the exact board it left.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

struct ShippedCase {
    const char* name;
    int chapter;
    int level;
};

class UndoResumeTest : public ::testing::TestWithParam<ShippedCase> {
protected:
    // A save at the level before `level`, so the chapter opens on it.
    void SaveBefore(int chapter, int level) const {
        std::ofstream(data.Path() / "prefs.json") << R"({"format":1,"values":{"SAVED_LEVEL_CH)"
                                                  << chapter << R"(":{"i":)" << level - 1 << "}}}";
    }
    std::vector<std::string> Args() const {
        return {"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR, "--seed",
                "5"};
    }
    static json Start(PlaySession& game, int chapter) {
        game.Send("wait 3");
        const json tap =
            game.Send(chapter == 1 ? "tapui StartButton_Bridge" : "tapui StartButton_Tangram");
        EXPECT_TRUE(tap.value("ok", false)) << tap.dump();
        game.Send("wait 1.2");
        return game.Send("state");
    }
    static json Board(PlaySession& game) { return game.Send("state"); }
    // Every tile in the same place: on the same cell, or loose at the same world point (a
    // group's moves add up to float noise far below a thousandth).
    static ::testing::AssertionResult SamePlaces(const json& a, const json& b) {
        const json& ta = a["board"]["tiles"];
        const json& tb = b["board"]["tiles"];
        if (ta.size() != tb.size()) {
            return ::testing::AssertionFailure() << "tile counts differ";
        }
        for (size_t i = 0; i < ta.size(); ++i) {
            const bool snapped = ta[i]["snapped"].get<bool>();
            const bool same =
                snapped == tb[i]["snapped"].get<bool>() &&
                (snapped
                     ? ta[i]["x"] == tb[i]["x"] && ta[i]["y"] == tb[i]["y"]
                     : std::hypot(ta[i]["world"][0].get<double>() - tb[i]["world"][0].get<double>(),
                                  ta[i]["world"][1].get<double>() -
                                      tb[i]["world"][1].get<double>()) < 1e-3);
            if (!same) {
                return ::testing::AssertionFailure()
                       << "tile " << i << ": " << ta[i].dump() << " vs " << tb[i].dump();
            }
        }
        return ::testing::AssertionSuccess();
    }
    static json AllBut(const json& solution, size_t keep) {
        json part = json::array();
        for (size_t i = 0; i < keep && i < solution.size(); ++i) {
            part.push_back(solution[i]);
        }
        return part;
    }

    TempDir data;
};

TEST_P(UndoResumeTest, UndoStepsBackToTheStartAndRestartAsksFirst) {
    const ShippedCase& c = GetParam();
    SaveBefore(c.chapter, c.level);
    PlaySession game(Args());
    const json start = Start(game, c.chapter);
    ASSERT_EQ(start["board"]["name"],
              "Board_" + std::to_string(c.chapter) + "_" + std::to_string(c.level));
    const json solution = FirstSolution(LevelFile(c.chapter, c.level));
    ASSERT_TRUE(solution.is_array() && solution.size() >= 3) << "three groups or more";
    const int n = static_cast<int>(solution.size()) - 1;

    ASSERT_TRUE(DragToSolution(game, start["board"], AllBut(solution, n)));
    json s = Board(game);
    EXPECT_EQ(s["moves"]["count"], n);
    EXPECT_EQ(s["moves"]["undoDepth"], n);
    EXPECT_EQ(s["moves"]["storedBoard"], true);
    // Each way to undo takes back one move.
    for (const char* undo : {"key backspace", "key ctrl+z", "tapui UndoButton"}) {
        const int before = Board(game)["moves"]["undoDepth"].get<int>();
        ASSERT_TRUE(game.Send(undo).value("ok", false)) << undo;
        game.Send("frames 2");
        EXPECT_EQ(Board(game)["moves"]["undoDepth"], std::max(before - 1, 0)) << undo;
    }
    while (Board(game)["moves"]["undoDepth"].get<int>() > 0) {
        ASSERT_TRUE(game.Send("tapui UndoButton").value("ok", false));
    }
    game.Send("wait 0.3");  // the last group glides back
    s = Board(game);
    EXPECT_TRUE(SamePlaces(s, start)) << "undone to the level's start";
    EXPECT_EQ(s["moves"]["storedBoard"], false);

    ASSERT_TRUE(DragToSolution(game, s["board"], AllBut(solution, n)));
    ASSERT_TRUE(game.Send("tapui RestartButton").value("ok", false));
    game.Send("wait 0.5");
    s = Board(game);
    ASSERT_FALSE(s["ui"]["message"].is_null()) << "more than one move: the restart asks";
    const json asked = s;
    ASSERT_TRUE(game.Send("tapui MessageWindow_Double/Button1").value("ok", false));
    EXPECT_FALSE(SamePlaces(asked, start)) << "nothing moved before the answer";
    game.Send("wait 1");  // the box closes, then the groups glide back
    s = Board(game);
    EXPECT_TRUE(SamePlaces(s, start));
    EXPECT_EQ(s["moves"]["count"], 0);
    EXPECT_EQ(s["moves"]["storedBoard"], false);

    ASSERT_TRUE(DragToSolution(game, s["board"], solution));
    game.Send("frames 2");
    s = Board(game);
    EXPECT_EQ(s["isCleared"], true);
    EXPECT_EQ(s["moves"]["storedBoard"], false) << "a solve forgets the stored board";
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_P(UndoResumeTest, AKilledRunComesBackToTheExactBoard) {
    const ShippedCase& c = GetParam();
    SaveBefore(c.chapter, c.level);
    const json solution = FirstSolution(LevelFile(c.chapter, c.level));
    ASSERT_TRUE(solution.is_array() && solution.size() >= 3);
    json left;
    {
        PlaySession game(Args());
        const json start = Start(game, c.chapter);
        ASSERT_TRUE(DragToSolution(game, start["board"], AllBut(solution, 2)));
        left = Board(game);
        ASSERT_EQ(left["moves"]["count"], 2);
        game.Kill();
    }
    PlaySession game(Args());
    const json back = Start(game, c.chapter);
    EXPECT_TRUE(SamePlaces(back, left));
    EXPECT_EQ(back["moves"]["count"], 2);
    EXPECT_EQ(back["moves"]["storedBoard"], true);
    // The rest of the solution solves it from there.
    json rest = json::array();
    for (size_t i = 2; i < solution.size(); ++i) {
        rest.push_back(solution[i]);
    }
    ASSERT_TRUE(DragToSolution(game, back["board"], rest));
    game.Send("frames 2");
    EXPECT_EQ(Board(game)["isCleared"], true);
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, UndoResumeTest,
                         ::testing::Values(ShippedCase{"Chapter1Level30", 1, 30},
                                           ShippedCase{"Chapter2Level30", 2, 30},
                                           ShippedCase{"Chapter1Level60", 1, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
