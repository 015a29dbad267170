// The solved check: a table of small levels and drops, each ending solved or not, including
// a solution other than the file's, too many neighbours, and a spike that counts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_fixture.h"

namespace {

struct Drop {
    size_t tile;
    GridCoord cell;
};

struct ClearCase {
    const char* name;
    LevelData level;
    std::vector<Drop> drops;
    bool solved;
};

std::vector<ClearCase> ClearCases() {
    const LevelData line = MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}});
    return {
        {"file_solution", line, {{1, {0, 1}}}, true},
        {"other_solution_touches_both", line, {{1, {-1, 1}}}, true},
        {"too_few_neighbours", line, {{1, {2, 1}}}, false},
        {"too_many_neighbours",
         MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}, {21, 2, 4, 1}}),
         {{3, {-1, 1}}, {1, {0, 1}}},
         false},
        {"spike_adds_nothing",
         MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}, {41, 0, 1, 0}}),
         {{1, {0, 1}}},
         true},
        {"every_tile_on_a_cell",
         MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}, {21, 2, 4, 1}}),
         {{1, {0, 1}}},
         false},
    };
}

class ClearTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ClearTest, SolvedExactlyWhenTheCountsHold) {
    const ClearCase c = ClearCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    Build(c.level);
    for (const Drop& d : c.drops) {
        ASSERT_FALSE(PlayController::Instance()->IsCleared());
        DragToCell(Tile(d.tile), d.cell.x, d.cell.y);
        ASSERT_EQ(Tile(d.tile)->Coord(), d.cell);
    }
    EXPECT_EQ(PlayController::Instance()->IsCleared(), c.solved);
    const std::vector<std::string> sounds = TakeSounds();
    const bool success = std::find(sounds.begin(), sounds.end(), "Success") != sounds.end();
    EXPECT_EQ(success, c.solved);
    const std::vector<HapticType> haptics = TakeHaptics();
    EXPECT_EQ(std::find(haptics.begin(), haptics.end(), HapticType::SLIDE) != haptics.end(),
              c.solved);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearTest, ::testing::Range(0, 6));

class ClearSequenceTest : public BoardFixture {};

TEST_F(ClearSequenceTest, SolvedBoardClosesTheGateAndPlaysItsClear) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}, {41, 0, 1, 0}}));
    board->CreateFingers();
    DragToCell(Tile(1), 0, 1);
    ASSERT_TRUE(PlayController::Instance()->IsCleared());
    EXPECT_FALSE(PlayController::Instance()->IsAllowTouch());
    Seconds(0.6);
    // Bodies and shadows off; start and end keep their icons, the others shrink.
    for (size_t i = 0; i < board->Tiles.size(); ++i) {
        EXPECT_FALSE(Tile(i)->Base->gameObject().activeSelf()) << i;
        EXPECT_FALSE(Tile(i)->Shadow->gameObject().activeSelf()) << i;
    }
    EXPECT_FLOAT_EQ(Tile(0)->Icon->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Tile(1)->Icon->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(Tile(3)->Icon->transform().localScale().x, 0.0f);
    // The spike's cell is free again; the fingers hide.
    EXPECT_FALSE(Cell(1, 0)->IsSnapped());
    for (const auto& f : board->fingers) {
        EXPECT_FLOAT_EQ(f->transform().localScale().x, 0.0f);
    }
    // A later drag does nothing on a solved board.
    TakeSounds();
    DragToCell(Tile(1), 3, 1);
    EXPECT_EQ(Tile(1)->Coord(), (GridCoord{0, 1}));
    EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
