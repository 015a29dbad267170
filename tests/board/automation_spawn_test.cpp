// The automation `board` state and the spawn points' names and order.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/board_fixture.h"
#include "core/board/board_automation.h"
#include "core/board/spawn_point.h"
#include "flow/play_automation.h"

namespace {

class BoardStateTest : public BoardFixture {};

TEST_F(BoardStateTest, ListsTilesAndGroupsInBoardOrder) {
    // With no board built the state is null, not an empty object, so readers must check for that
    // first.
    EXPECT_TRUE(BoardAutomationState().is_null());
    // Rows give kind, group, x and y, followed by the chapter and level number. Only the middle
    // tile has a non-zero group.
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}}, 1, 3));
    board->gameObject().SetName("Board_1_3");
    const nlohmann::ordered_json s = BoardAutomationState();
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["name"], "Board_1_3");
    ASSERT_EQ(s["tiles"].size(), 3u);
    const auto& start = s["tiles"][0];
    EXPECT_EQ(start["type"], "BEGIN");
    EXPECT_EQ(start["group"], 0);
    EXPECT_EQ(start["x"], 0);
    EXPECT_EQ(start["y"], 0);
    EXPECT_EQ(start["needLinkCount"], 1);
    EXPECT_EQ(start["snapped"], true);
    EXPECT_FLOAT_EQ(start["world"][1].get<float>(), 0.25f);
    // The expected position is projected through the same camera from the tile's world point, so
    // the check does not depend on the screen size.
    const engine::Vec2 screen = ScreenOf(engine::Vec3{0, 0.25f, 0});
    EXPECT_FLOAT_EQ(start["screen"][0].get<float>(), screen.x);
    EXPECT_EQ(start["slot"], nlohmann::ordered_json::array({0, 0}));
    EXPECT_EQ(s["tiles"][1]["snapped"], false);
    // The two tiles with group 0 produce no entry; only group 1 is listed.
    ASSERT_EQ(s["groups"].size(), 1u);
    EXPECT_EQ(s["groups"][0]["group"], 1);
    EXPECT_EQ(s["groups"][0]["world"].size(), 2u);

    // Dropped elsewhere, a tile's x and y follow it; its slot stays the level's own.
    DragToCell(Tile(1), 2, 1);
    // The state is a snapshot, so it has to be taken again after the drag. The tile is copied out
    // by value because the temporary it comes from is gone after this statement.
    const nlohmann::ordered_json moved = BoardAutomationState()["tiles"][1];
    EXPECT_EQ(moved["x"], 2);
    EXPECT_EQ(moved["y"], 1);
    // The tile's row was (0, 1) and it now lies on (2, 1), so the slot and the live position can
    // be told apart by x.
    EXPECT_EQ(moved["slot"], nlohmann::ordered_json::array({0, 1}));
}

class SpawnTest : public BoardFixture {};

TEST_F(SpawnTest, PlayScreenPointsAreNamedInListOrder) {
    // The number in a name is the list index plus 2 and runs on across the change of direction:
    // index 2 is Top_4 and index 3 is Bottom_5.
    SpawnGroup* spawn = PlayController::Instance()->spawnPointGroup.Get();
    ASSERT_EQ(spawn->spawnPoints.size(), 6u);
    const char* names[] = {"SpawnPoint_Top_2",    "SpawnPoint_Top_3",    "SpawnPoint_Top_4",
                           "SpawnPoint_Bottom_5", "SpawnPoint_Bottom_6", "SpawnPoint_Bottom_7"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(spawn->spawnPoints[i]->gameObject().name(), names[i]);
    }
}

TEST_F(SpawnTest, FiveBottomPointsFromTheChildrenAndTheSecondFirst) {
    engine.BeginBuild();
    engine::GameObject* obj = engine::GameObject::Create("Spawn");
    auto* spawn = obj->AddComponent<SpawnGroup>();
    for (int i = 0; i < 5; ++i) {
        auto* p = engine::GameObject::Create("P", obj)->AddComponent<SpawnPoint>();
        // Set before Initialize, which builds the point's name from it. The children all start out
        // as "P", so the names checked below come from that call.
        p->direction = VerticalDirection::Bottom;
    }
    engine.EndBuild();
    spawn->Initialize();
    ASSERT_EQ(spawn->spawnPoints.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(spawn->spawnPoints[i]->gameObject().name(),
                  "SpawnPoint_Bottom_" + std::to_string(i + 2));
    }
    // Despite its name, the first pick is fixed: index 1, the second child.
    SpawnPoint* first = spawn->GetRandomPoint();
    EXPECT_EQ(first, spawn->spawnPoints[1].Get());
    for (int i = 0; i < 5; ++i) {
        // The first pick is reused here instead of asking again. Handing out a point does not mark
        // it as used; the caller does that, and each later pick must then be a free one.
        SpawnPoint* p = i == 0 ? first : spawn->GetRandomPoint();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->IsUsed());
        p->SetIsUsed(true);
    }
    // Five marked points exhaust the group, and callers get null. Reset frees them and also brings
    // back the rule that the second point comes first.
    EXPECT_EQ(spawn->GetRandomPoint(), nullptr);
    spawn->Reset();
    EXPECT_EQ(spawn->GetRandomPoint(), spawn->spawnPoints[1].Get());
}

}  // namespace
