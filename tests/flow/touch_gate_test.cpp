// GameManager.IsAllowTouch: refused while the play screen is loading or solved; each condition
// is skipped while its object does not exist.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/play_controller.h"
#include "support/engine_fixture.h"

namespace {

class TouchGateTest : public EngineFixture {};

TEST_F(TouchGateTest, FollowsThePlayControllersClearedFlagWhileItExists) {
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_TRUE(gm->IsAllowTouch()) << "no play screen: nothing refuses";

    engine::GameObject* playObj = engine::GameObject::Create("PlayController");
    auto* play = playObj->AddComponent<PlayController>();
    for (bool cleared : {true, false, true}) {
        play->SetIsCleared(cleared);
        EXPECT_EQ(gm->IsAllowTouch(), !cleared) << "cleared " << cleared;
    }
    engine::Destroy(playObj);
    Frames(1);
    EXPECT_TRUE(gm->IsAllowTouch()) << "the destroyed play screen no longer refuses";
}

}  // namespace
