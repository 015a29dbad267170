// Building a board from small levels: tiles, names, groups, neighbour counts, fixed tiles on
// their cells, river cells, the camera's framing and the groups on their spawn points.
#include <gtest/gtest.h>

#include <vector>

#include "board/board_fixture.h"
#include "core/level/link_rule.h"
#include "engine/debug.h"

namespace {

// Checks what a level's slot list turns into once a board is built. Slots are written as kind,
// group, x, y. Most tests hand a small level to the fixture's Build and then read the tiles,
// groups, cells and camera. Those where building must fail make a bare board and call CreateTiles
// themselves to see its result. Neighbour counts run from a table, with each expected count held
// against both the built tile and NeedLinkCounts, so the board and the level rule cannot drift
// apart.
struct CountCase {
    const char* name;
    LevelData level;
    std::vector<int> need;  // per tile, in board order
};

// The parameter is an index into CountCases, not the case itself.
class NeedCountTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

// need has one entry per tile, not per slot: duet_merges has three slots but two tiles, since the
// two on (2, 3) become one, and the river slot in bridge_on_river yields none. The spike case
// shows the exclusion: the yellow on (0, 1) needs 2 in the first row, but 1 once a spike stands on
// (0, 0).
std::vector<CountCase> CountCases() {
    return {
        {"start_yellow_end", MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 1, 2}}), {1, 2, 1}},
        {"same_row", MakeLevel({{22, 1, 1, 0}, {22, 1, 2, 0}}), {0, 0}},
        {"spike_counts_nothing",
         MakeLevel({{20, 1, 0, 1}, {41, 0, 0, 0}, {10, 0, 1, 2}}),
         {1, 0, 1}},
        {"duet_merges", MakeLevel({{10, 0, 2, 3}, {12, 0, 2, 3}, {21, 1, 2, 2}}), {1, 1}},
        {"unknown_kind_counts", MakeLevel({{43, 1, 0, 1}, {10, 0, 0, 0}}), {1, 1}},
        {"bridge_on_river", MakeLevel({{40, 0, 0, 1}, {10, 0, 0, 0}, {30, 1, 0, 1}}), {1, 1}},
    };
}

TEST_P(NeedCountTest, MatchesTheTable) {
    const CountCase c = CountCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    Build(c.level);
    // Stops the test on a wrong tile count, because the loop below indexes tiles and rule by
    // need's size.
    ASSERT_EQ(board->Tiles.size(), c.need.size());
    // Read by tile index below, so merged and river slots must not shift its entries.
    const std::vector<int32_t> rule = NeedLinkCounts(c.level.sl);
    for (size_t i = 0; i < c.need.size(); ++i) {
        EXPECT_EQ(Tile(i)->NeedLinkCount(), c.need[i]) << "tile " << i;
        EXPECT_EQ(Tile(i)->NeedLinkCount(), rule[i]) << "tile " << i;
    }
}

// The range ends before 6, giving indices 0 to 5. It must match the table's length: a row added
// without raising it never runs, and a larger end reads past the vector.
INSTANTIATE_TEST_SUITE_P(Levels, NeedCountTest, ::testing::Range(0, 6));

class ConstructionTest : public BoardFixture {};

TEST_F(ConstructionTest, NamesTilesAndGroupsAndSnapsFixedTiles) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 1, 2}}));
    ASSERT_EQ(board->Tiles.size(), 3u);
    // The name is built from kind, group and slot, so group 1 on (0, 1) ends in -1-0_1.
    EXPECT_EQ(Tile(0)->gameObject().name(), "Tile(BEGIN)-0-0_0");
    EXPECT_EQ(Tile(1)->gameObject().name(), "Tile(SLOT_YELLOW)-1-0_1");
    EXPECT_EQ(Tile(2)->gameObject().name(), "Tile(SLOT_END)-0-1_2");
    // The level uses groups 0 and 1, yet only group 1 gets a TileGroup; group 0 holds the fixed
    // tiles here.
    ASSERT_EQ(board->TileGroups.size(), 1u);
    TileGroup* group = board->TileGroups[0].Get();
    EXPECT_EQ(group->gameObject().name(), "TileGroup_1");
    EXPECT_EQ(group->gameObject().parent(), &board->gameObject());
    EXPECT_EQ(Tile(1)->gameObject().parent(), &group->gameObject());

    // Fixed tiles sit on their own cells' centres, on the "Snap" layer, cells occupied.
    for (size_t i : {size_t{0}, size_t{2}}) {
        VirtualGrid* cell = Tile(i)->OverlapGrid.Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, Tile(i)->OriginGrid.Get());
        EXPECT_TRUE(cell->IsSnapped());
        EXPECT_TRUE(cell->IsSnappedPoint());
        EXPECT_EQ(Tile(i)->transform().position().xy(), cell->Center);
        EXPECT_EQ(Layer(Tile(i)), "Snap");
    }
    // The movable tile is loose, unselected, with its slot coordinate, on "UnSnap".
    EXPECT_FALSE(Tile(1)->OverlapGrid);
    // With no cell under it, the tile still reports its slot, so Coord alone does not tell whether
    // it is snapped.
    EXPECT_EQ(Tile(1)->Coord(), (GridCoord{0, 1}));
    EXPECT_EQ(Layer(Tile(1)), "UnSnap");
    EXPECT_FALSE(Tile(1)->IsSelected());
}

TEST_F(ConstructionTest, FramesTheCameraOnTheSlots) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 1, 2}}));
    const engine::Camera* cam = engine::Camera::main();
    // Width 1 + 3 = 4, raised to the minimum 6.5; centred 0.5 below the slots' middle.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.5f);
    // The slots span x from 0 to 1, hence 0.5. In y the result is 0.0625.
    EXPECT_FLOAT_EQ(cam->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 0.5625f - 0.5f);
}

TEST_F(ConstructionTest, GroupSitsOnTheSecondSpawnPointWithItsTilesAround) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {21, 1, 1, 1}}));
    PlayController* play = PlayController::Instance();
    ASSERT_NE(play, nullptr);
    // Index 1 is handed out first; the two-point test below shows index 0 going to the next group.
    SpawnPoint* second = play->spawnPointGroup->spawnPoints[1].Get();
    EXPECT_TRUE(second->IsUsed());
    TileGroup* group = board->TileGroups[0].Get();
    EXPECT_NEAR(group->transform().position().x, second->GetWorldPos().x, 1e-4);
    EXPECT_NEAR(group->transform().position().y, second->GetWorldPos().y, 1e-4);
    // The two tiles keep their arrangement: one cell apart in the row.
    const engine::Vec3 a = Tile(1)->transform().position();
    const engine::Vec3 b = Tile(2)->transform().position();
    // Compares the difference, not the positions, since the whole group has been shifted to its
    // spawn point.
    EXPECT_NEAR(b.x - a.x, 1.0f, 1e-5);
    EXPECT_NEAR(b.y - a.y, 0.0f, 1e-5);
}

// A second slot on a tile's cell makes no tile of its own: the first becomes a duet, named
// and drawn as one, as the rulebook has it; a slot of another group on that cell stays apart.
TEST_F(ConstructionTest, StackedSlotsOfOneGroupMakeOneDuetTile) {
    const struct {
        const char* label;
        LevelData level;
        std::vector<std::string> names;  // the board's tiles, in order
    } cases[] = {
        {"start under an end",
         MakeLevel({{10, 0, 2, 3}, {12, 0, 2, 3}, {21, 1, 2, 2}}),
         {"Tile(SLOT_DUET)-0-2_3", "Tile(SLOT_GREEN)-1-2_2"}},
        {"any group's tile", MakeLevel({{10, 0, 2, 3}, {12, -1, 2, 3}}), {"Tile(SLOT_DUET)-0-2_3"}},
        {"another group stays apart",
         MakeLevel({{10, 0, 2, 3}, {20, 1, 2, 3}}),
         {"Tile(BEGIN)-0-2_3", "Tile(SLOT_YELLOW)-1-2_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Build(c.level);
        const std::vector<RuleTile> rule = BuildRuleTiles(c.level.sl);
        ASSERT_EQ(board->Tiles.size(), c.names.size());
        ASSERT_EQ(rule.size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(Tile(i)->gameObject().name(), c.names[i]);
            EXPECT_EQ(Tile(i)->Type(), rule[i].type) << "board and rulebook agree";
            if (Tile(i)->Type() == SlotType::SLOT_DUET) {
                ASSERT_TRUE(Tile(i)->Icon);
                EXPECT_EQ(Tile(i)->Icon->Renderer()->sprite, Tile(i)->Icon->duet);
            }
        }
        engine::Destroy(&board->gameObject());
        PlayController::Instance()->spawnPointGroup->Reset();
        Frames(1);
    }
}

TEST_F(ConstructionTest, RiverSlotMarksItsCellAndMakesNoTile) {
    Build(MakeLevel({{10, 0, 0, 0}, {40, 0, 4, 1}}));
    EXPECT_EQ(board->Tiles.size(), 1u);
    EXPECT_TRUE(Cell(4, 1)->IsRiverGrid());
}

TEST_F(ConstructionTest, EmptyLevelLogsOneErrorAndBuildsNothing) {
    board = scenes::MakeBoard(art);
    // Cleared after the board is made, so only messages from CreateTiles are counted.
    engine::Debug::ClearCaptured();
    const float sizeBefore = engine::Camera::main()->orthographicSize;
    EXPECT_FALSE(board->CreateTiles(MakeLevel({})));
    int errors = 0;
    for (const auto& e : engine::Debug::Captured()) {
        errors += e.level == engine::LogLevel::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(board->Tiles.empty());
    EXPECT_TRUE(board->TileGroups.empty());
    // An exact comparison: a refused level must leave the camera untouched, not reframe it to the
    // minimum size.
    EXPECT_EQ(engine::Camera::main()->orthographicSize, sizeBefore);
    // Lets the engine step with the empty board, which must get through its updates without tiles.
    Frames(2);
}

TEST_F(ConstructionTest, WithoutTileTemplateNothingIsBuilt) {
    board = scenes::MakeBoard(art);
    board->tileTemplate = nullptr;
    // The level has a slot, so this refusal is not the empty-level one.
    EXPECT_FALSE(board->CreateTiles(MakeLevel({{10, 0, 0, 0}})));
    EXPECT_TRUE(board->Tiles.empty());
}

TEST_F(ConstructionTest, ThreeGroupsTwoPointsLeavesTheThirdOnItsSolution) {
    // A spawn group of its own with two points.
    PlayController* play = PlayController::Instance();
    SpawnGroup* spawn = play->spawnPointGroup.Get();
    spawn->spawnPoints.resize(2);
    // Reset follows the resize and comes before Build, so the groups draw from just these two
    // points.
    spawn->Reset();
    Build(MakeLevel({{20, 1, 0, 0}, {21, 2, 3, 0}, {22, 3, 6, 0}}));
    const engine::Vec3 first = spawn->spawnPoints[0]->GetWorldPos();
    const engine::Vec3 second = spawn->spawnPoints[1]->GetWorldPos();
    EXPECT_NEAR(board->TileGroups[0]->transform().position().x, second.x, 1e-4);
    EXPECT_NEAR(board->TileGroups[1]->transform().position().x, first.x, 1e-4);
    // The third group's tile still stands on its slot's tile position.
    EXPECT_NEAR(Tile(2)->transform().position().x, 6.0f, 1e-5);
    EXPECT_NEAR(Tile(2)->transform().position().y, 0.0f, 1e-5);
}

TEST_F(ConstructionTest, CenterTileCoordPicksTheFirstNearest) {
    board = scenes::MakeBoard(art);
    // The box's centre is (1, 0); (0, 0) and (1, 1) are both one away: the earlier slot wins,
    // whichever of the two comes first.
    const std::vector<SlotData> slots{{0, 0, 0, 0}, {0, 0, 3, 0}, {0, 0, 1, 1}};
    EXPECT_EQ(board->GetCenterTileCoord(slots), (GridCoord{0, 0}));
    const std::vector<SlotData> reversed{{0, 0, 1, 1}, {0, 0, 3, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(board->GetCenterTileCoord(reversed), (GridCoord{1, 1}));
    engine::Debug::ClearCaptured();
    // (0, 0) is also a real coordinate, so only the logged message tells an empty list apart.
    EXPECT_EQ(board->GetCenterTileCoord({}), (GridCoord{0, 0}));
    EXPECT_TRUE(engine::Debug::Contains("No slots in the group."));
}

}  // namespace
