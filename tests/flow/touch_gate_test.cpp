// The board's touch gate is the play controller's: refused while the play screen is loading or
// solved; without a play screen nothing refuses.
#include <gtest/gtest.h>

#include "core/board/board_base.h"
#include "flow/play_controller.h"
#include "flow/puzzle_links.h"
#include "support/engine_fixture.h"

namespace {

class TouchGateTest : public EngineFixture {};

TEST_F(TouchGateTest, TheBoardFollowsThePlayControllersClearedFlagWhileItExists) {
    auto* board = engine::GameObject::Create("Board")->AddComponent<BoardBase>();
    LinkBoard(*board);
    ASSERT_TRUE(board->touchGate);
    EXPECT_TRUE(board->touchGate()) << "no play screen: nothing refuses";

    engine::GameObject* playObj = engine::GameObject::Create("PlayController");
    auto* play = playObj->AddComponent<PlayController>();
    for (bool cleared : {true, false, true}) {
        play->SetIsCleared(cleared);
        EXPECT_EQ(play->IsAllowTouch(), !cleared) << "cleared " << cleared;
        EXPECT_EQ(board->touchGate(), !cleared) << "cleared " << cleared;
    }
    engine::Destroy(playObj);
    Frames(1);
    EXPECT_TRUE(board->touchGate()) << "the destroyed play screen no longer refuses";
}

}  // namespace
