// Undo, restart and the board kept across runs, through the real binary on shipped levels and
// on made boards (a day's board, the endless run's): the level tool's solution is played but for
// its last group, taken back step by step with each undo control, played again and restarted
// (with its question), then solved; and a run killed mid-board comes back to the exact board it
// left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

struct BoardCase {
    const char* name;
    int chapter;
    int level;  // the chapter's level, or none for a made board
    // A made board: the level tool's words for it, the menu entry that opens it, the day the
    // clock is held at and the endless run kept.
    const char* made = "";
    const char* button = "";
    const char* today = "";
    const char* run = "";
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoResumeTest : public ::testing::TestWithParam<BoardCase> {
protected:
    // A save at the level before `level`, so the chapter opens on it, with the case's run.
    void SaveBefore(const BoardCase& c) const {
        std::ofstream(data.Path() / "prefs.json")
            << R"({"format":1,"values":{"SAVED_LEVEL_CH)" << c.chapter << R"(":{"i":)"
            << std::max(c.level - 1, 0) << "}" << (*c.run ? R"(,"ENDLESS_RUN":{"s":")" : "")
            << c.run << (*c.run ? R"("})" : "") << "}}";
    }
    std::vector<std::string> Args() const {
        return {"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR, "--seed",
                "5"};
    }
    static json Start(PlaySession& game, const BoardCase& c) {
        if (*c.today) {
            game.Send(std::string("today ") + c.today);
        }
        game.Send("wait 3");
        const std::string button = *c.button        ? c.button
                                   : c.chapter == 1 ? "StartButton_Bridge"
                                                    : "StartButton_Tangram";
        const json tap = game.Send("tapui " + button);
        EXPECT_TRUE(tap.value("ok", false)) << tap.dump();
        game.Send("wait 1.2");
        if (*c.made) {
            // The made board is settled before this command, then its cover fades.
            game.Send("frames 1");
            game.Send("wait 0.6");
        }
        return game.Send("state");
    }
    // The solution of the case's board: the shipped level's, or the level tool's copy of the
    // made board.
    json Solution(const BoardCase& c) const {
        if (!*c.made) {
            return FirstSolution(LevelFile(c.chapter, c.level));
        }
        const std::filesystem::path file = boards.Path() / "made.json";
        const std::string cmd =
            (std::filesystem::path(QUILLORY_BINARY).parent_path() / "leveltool").string() + " " +
            c.made + " > " + file.string();
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return FirstSolution(file);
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
    TempDir boards;  // the level tool's copies of made boards
};

TEST_P(UndoResumeTest, UndoStepsBackToTheStartAndRestartAsksFirst) {
    const BoardCase& c = GetParam();
    SaveBefore(c);
    PlaySession game(Args());
    const json start = Start(game, c);
    ASSERT_EQ(start["scene"], "PlayScene");
    if (!*c.made) {
        ASSERT_EQ(start["board"]["name"],
                  "Board_" + std::to_string(c.chapter) + "_" + std::to_string(c.level));
    }
    const json solution = Solution(c);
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
    if (*c.made) {
        // A made board's solve is no chapter level's: neither its progress nor its records.
        EXPECT_EQ(s["savedLevel"], json::array({0, 0}));
        std::ifstream in(data.Path() / "prefs.json");
        const std::string stored((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(stored.find("LEVEL_RECORDS_CH"), std::string::npos) << stored;
    }
}

TEST_P(UndoResumeTest, AKilledRunComesBackToTheExactBoard) {
    const BoardCase& c = GetParam();
    SaveBefore(c);
    const json solution = Solution(c);
    ASSERT_TRUE(solution.is_array() && solution.size() >= 3);
    json left;
    {
        PlaySession game(Args());
        const json start = Start(game, c);
        ASSERT_TRUE(DragToSolution(game, start["board"], AllBut(solution, 2)));
        left = Board(game);
        ASSERT_EQ(left["moves"]["count"], 2);
        game.Kill();
    }
    PlaySession game(Args());
    const json back = Start(game, c);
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
                         ::testing::Values(BoardCase{"Chapter1Level30", 1, 30},
                                           BoardCase{"Chapter2Level30", 2, 30},
                                           BoardCase{"Chapter1Level60", 1, 60},
                                           BoardCase{"DailySunday", 1, 0, "daily 2027-01-03",
                                                     "DailyButton", "2027-01-03"},
                                           BoardCase{"EndlessStep12", 1, 0, "endless 4242 12",
                                                     "EndlessButton", "", "1;4242;12"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
