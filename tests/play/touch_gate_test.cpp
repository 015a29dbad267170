// The board takes no touch while its level loads, while a message box is open, and once it is
// solved; in play it does.
#include <gtest/gtest.h>

#include "play/play_fixture.h"

namespace {

class PlayTouchGateTest : public PlayFixture {
protected:
    bool GroupSnapped() const {
        for (const auto& ref : Board()->Tiles) {
            if (ref && ref->Group() == 1) {
                return static_cast<bool>(ref->OverlapGrid);
            }
        }
        return false;
    }
};

TEST_F(PlayTouchGateTest, LoadingRefusesTouches) {
    WriteChapter(3);
    Boot();
    const engine::Ref<BoardBase> first(Board());
    Play().DoNextLevel();  // level 2 is locked: level 1 again
    Seconds(0.45);         // covered: the next board is built but not yet playable
    ASSERT_TRUE(Play().IsCleared());
    ASSERT_FALSE(first) << "a fresh board";
    ASSERT_NE(Board(), nullptr);
    EXPECT_FALSE(Play().IsAllowTouch());
    DropGroup(1);
    EXPECT_FALSE(GroupSnapped());
    Seconds(kLoadSeconds);
    EXPECT_TRUE(Play().IsAllowTouch());
    DropGroup(1);
    EXPECT_TRUE(GroupSnapped());
}

TEST_F(PlayTouchGateTest, OpenMessageBoxRefusesTouches) {
    WriteChapter(9, 2);
    Boot(6);
    Play().ShowHint();
    Seconds(0.4);
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(Play().IsAllowTouch());
    DropGroup(1);
    EXPECT_FALSE(GroupSnapped());
    PressBox(2);
    EXPECT_TRUE(Play().IsAllowTouch());
    DropGroup(1);
    EXPECT_TRUE(GroupSnapped());
}

TEST_F(PlayTouchGateTest, SolvedLevelRefusesTouches) {
    WriteChapter(3);
    Boot();
    Solve();
    EXPECT_FALSE(Play().IsAllowTouch());
    Seconds(4.5);
    EXPECT_FALSE(Play().IsAllowTouch()) << "also after the celebration";
}

}  // namespace
