// Tile marks: each colour's tiles carry that colour's own symbol and nothing else does; a hint
// marker carries the symbol of its group's colour too; switching the marks off gives the plain
// looks back, on tiles and on markers already up; a board told to mark from the start does.
#include <gtest/gtest.h>

#include <set>

#include "board/board_fixture.h"

namespace {

class TileMarksTest : public BoardFixture {
protected:
    // The icon of the tile made from the slot at (x, y).
    engine::SpritePtr IconOf(int x, int y) const {
        for (const auto& ref : board->Tiles) {
            if (ref->SlotCoord() == GridCoord{x, y}) {
                return ref->Icon->Renderer()->sprite;
            }
        }
        ADD_FAILURE() << "no tile from " << x << "," << y;
        return nullptr;
    }
    engine::SpritePtr HintAt(int x, int y) { return Cell(x, y)->Hint->sprite; }
};

constexpr int kYellow = 20, kGreen = 21, kRed = 22, kBlue = 23, kBegin = 1;

TEST_F(TileMarksTest, EachColourHasItsOwnSymbolOnTilesAndInHintMarkers) {
    Build(MakeLevel({{kYellow, 1, 0, 0},
                     {kYellow, 1, 1, 0},
                     {kGreen, 2, 3, 0},
                     {kRed, 3, 5, 0},
                     {kBlue, 4, 7, 0},
                     {kBegin, 0, 0, 4}}));
    const engine::SpritePtr beginIcon = IconOf(0, 4);
    for (const int x : {0, 1, 3, 5, 7}) {
        EXPECT_EQ(IconOf(x, 0), nullptr) << "no marks asked for: colour tiles are plain";
    }
    board->ShowHint(1);
    Seconds(0.5);
    const engine::SpritePtr plainHint = HintAt(0, 0);

    board->SetTileMarks(true);
    EXPECT_NE(IconOf(0, 0), nullptr);
    EXPECT_EQ(IconOf(0, 0), IconOf(1, 0)) << "one colour, one symbol";
    const std::set<engine::SpritePtr> symbols{IconOf(0, 0), IconOf(3, 0), IconOf(5, 0),
                                              IconOf(7, 0)};
    EXPECT_EQ(symbols.size(), 4u) << "four colours, four symbols";
    EXPECT_EQ(IconOf(0, 4), beginIcon) << "a start keeps its own icon";
    EXPECT_NE(HintAt(0, 0), plainHint) << "the marker on show takes the symbol";
    board->ShowHint(2);
    Seconds(0.5);
    EXPECT_NE(HintAt(3, 0), HintAt(0, 0)) << "another colour, another marker";

    board->SetTileMarks(false);
    EXPECT_EQ(IconOf(0, 0), nullptr);
    EXPECT_EQ(IconOf(0, 4), beginIcon);
    EXPECT_EQ(HintAt(0, 0), plainHint);
}

TEST_F(TileMarksTest, ABoardToldToMarkBuildsItsTilesMarked) {
    board = scenes::MakeBoard(art);
    board->tileMarksSource = [] { return true; };
    board->CreateTiles(MakeLevel({{kRed, 1, 0, 0}, {kBlue, 2, 3, 0}}));
    EXPECT_TRUE(board->TileMarks());
    EXPECT_NE(IconOf(0, 0), nullptr);
    EXPECT_NE(IconOf(0, 0), IconOf(3, 0));
}

}  // namespace
