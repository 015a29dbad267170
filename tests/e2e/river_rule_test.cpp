// The river rule through the real binary, on the level that teaches bridges: a group of plain
// tiles dropped over the river and the bridge's group dropped on plain cells both stay loose,
// and the level still solves with the bridge on the river.
#include <gtest/gtest.h>

#include <string>

#include "e2e/play_session.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// Level 6 of chapter 1: river cells (0, 2), (0, 3), (1, 4), (1, 5); group 1 is blue (0, 4),
// bridge (0, 3), blue (1, 2); group 2 is yellow (1, 1), (2, 2), (2, 3).
constexpr int kBridgeLevel = 6;

bool GroupSnapped(const json& board, int group) {
    bool any = false;
    for (const json& tile : board["tiles"]) {
        if (tile["group"].get<int>() == group) {
            any = any || tile["snapped"].get<bool>();
        }
    }
    return any;
}

// A drop of `group` that puts its first tile on (x, y).
json DropOn(int group, int x, int y) {
    return json::array({{{"g", group}, {"tiles", json::array({{{"x", x}, {"y", y}}})}}});
}

TEST(RiverRuleEndToEnd, OnlyABridgeStandsOnTheRiver) {
    TempDir data;
    engine::PlayerPrefs::Open(data.Path());
    engine::PlayerPrefs::SetInt("SAVED_LEVEL_CH1", kBridgeLevel - 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();

    PlaySession game({"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR});
    game.Send("wait 3");
    ASSERT_TRUE(game.Send("tapui StartButton_Bridge").value("ok", false));
    game.Send("wait 1.2");
    json state = game.Send("state");
    ASSERT_EQ(state["board"]["name"], "Board_1_" + std::to_string(kBridgeLevel));

    // The yellow group moved two rows up and one cell left covers (0, 3), (1, 4) and (1, 5).
    ASSERT_TRUE(DragToSolution(game, state["board"], DropOn(2, 0, 3)));
    game.Send("frames 2");
    state = game.Send("state");
    EXPECT_FALSE(GroupSnapped(state["board"], 2)) << "plain tiles over the river stay loose";

    // The bridge's group three cells right: the bridge on the plain cell (3, 3).
    ASSERT_TRUE(DragToSolution(game, state["board"], DropOn(1, 3, 4)));
    game.Send("frames 2");
    state = game.Send("state");
    EXPECT_FALSE(GroupSnapped(state["board"], 1)) << "a bridge on a plain cell stays loose";
    EXPECT_EQ(state["isCleared"], false);

    const json solution = FirstSolution(LevelFile(1, kBridgeLevel));
    ASSERT_TRUE(solution.is_array());
    // The yellow group first: it still lies loose over the bridge's place.
    const json yellowFirst = json::array({solution[1], solution[0]});
    ASSERT_EQ(yellowFirst[0]["g"], 2);
    ASSERT_TRUE(DragToSolution(game, state["board"], yellowFirst));
    game.Send("frames 2");
    state = game.Send("state");
    EXPECT_TRUE(GroupSnapped(state["board"], 1));
    EXPECT_TRUE(GroupSnapped(state["board"], 2));
    EXPECT_EQ(state["isCleared"], true);
    EXPECT_TRUE(game.Send("quit").value("ok", false));
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
