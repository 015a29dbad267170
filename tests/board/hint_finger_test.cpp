// Hints by group number and the tutorial fingers.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "core/board/finger.h"
#include "engine/debug.h"

namespace {

// Builds small boards from rows of kind, group, x and y, then checks how hints and fingers change
// the scale of their objects. A hint is read from the cell, not from the tile: ShowHint or
// ShowAllHint starts it and Seconds must run before the full scale of 1 is expected. Fingers take
// the same path through CreateFingers and HideFingers, while ClearFingers empties the list at once
// and the object is checked a frame later.
class HintTest : public BoardFixture {
protected:
    float HintScale(int x, int y) { return Cell(x, y)->Hint->transform().localScale().x; }
};

TEST_F(HintTest, AvailabilityFollowsTheGroupCount) {
    Build(MakeLevel({{20, 1, 0, 0}, {21, 2, 3, 0}, {22, 3, 6, 0}}));
    EXPECT_TRUE(board->IsAvailableHint(3));
    EXPECT_FALSE(board->IsAvailableHint(4));
    engine::Debug::ClearCaptured();
    EXPECT_FALSE(board->ShowHint(4));
    EXPECT_TRUE(engine::Debug::Contains("Out of range hint index."));
    // Index 0 is accepted too, although no slot here has group 0.
    EXPECT_TRUE(board->ShowHint(0));
}

TEST_F(HintTest, HintGrowsOnTheGroupsSolutionCells) {
    Build(MakeLevel({{20, 1, 0, 0}, {20, 1, 1, 0}, {21, 2, 4, 0}}));
    EXPECT_FLOAT_EQ(HintScale(0, 0), 0.0f);
    EXPECT_TRUE(board->ShowHint(1));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(HintScale(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(HintScale(1, 0), 1.0f);
    // Cell (4, 0) belongs to group 2, so a hint for group 1 must leave it at 0.
    EXPECT_FLOAT_EQ(HintScale(4, 0), 0.0f);
    board->ShowAllHint();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(HintScale(4, 0), 1.0f);
}

TEST_F(HintTest, MissingGroupNumberMakesAnEmptyGroupThatGoesWithTheBoard) {
    Build(MakeLevel({{20, 1, 0, 0}, {22, 3, 6, 0}}));
    EXPECT_TRUE(board->ShowHint(2));
    // The slots use two group numbers, 1 and 3, yet three entries exist because number 2 gets one
    // as well.
    ASSERT_EQ(board->TileGroups.size(), 3u);
    EXPECT_EQ(board->TileGroups[2]->gameObject().parent(), &board->gameObject());
    EXPECT_TRUE(board->ShowHint(3));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(HintScale(6, 0), 1.0f);
    EXPECT_FLOAT_EQ(HintScale(0, 0), 0.0f);
}

class FingerTest : public BoardFixture {};

TEST_F(FingerTest, StartAndEndGetOneFingerEachOnce) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {13, 0, 1, 1}, {12, 0, 0, 2}}));
    board->CreateFingers();
    ASSERT_EQ(board->fingers.size(), 2u);
    EXPECT_EQ(board->fingers[0]->transform().localScale().x, 0.0f);
    Seconds(0.6);
    for (size_t i = 0; i < 2; ++i) {
        // The start tile's finger comes first: index 0 goes with tile 0 (kind 10), index 1 with
        // tile 3 (kind 12).
        const TileBase* tile = Tile(i == 0 ? 0 : 3);
        Finger* f = board->fingers[i].Get();
        // A finger is a sibling of the board, not its child.
        EXPECT_EQ(f->gameObject().parent(), board->gameObject().parent());
        EXPECT_NEAR(f->transform().position().x, tile->transform().position().x, 1e-5);
        EXPECT_NEAR(f->transform().position().y, tile->transform().position().y + 0.2f, 1e-5);
        EXPECT_FLOAT_EQ(f->transform().localScale().x, 1.0f);
    }
    board->HideFingers();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(board->fingers[0]->transform().localScale().x, 0.0f);
    board->CreateFingers();
    EXPECT_EQ(board->fingers.size(), 2u);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(board->fingers[1]->transform().localScale().x, 1.0f);

    // This copy outlives the list's entry, so it can show that the finger itself is destroyed.
    const engine::Ref<Finger> first = board->fingers[0];
    board->ClearFingers();
    EXPECT_TRUE(board->fingers.empty());
    Frames(1);
    EXPECT_FALSE(first);
}

TEST_F(FingerTest, NoStartOrEndMeansNoFingers) {
    Build(MakeLevel({{13, 0, 0, 0}, {20, 1, 0, 1}}));
    board->CreateFingers();
    EXPECT_TRUE(board->fingers.empty());
}

TEST_F(FingerTest, WithoutTheTemplateNoFingersAreMade) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}}));
    // The level has a start tile, so the empty list can only come from the lack of a template.
    board->fingerTemplate = nullptr;
    board->CreateFingers();
    EXPECT_TRUE(board->fingers.empty());
}

}  // namespace
