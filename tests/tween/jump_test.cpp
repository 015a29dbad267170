// Jumps: the height offset is height x 4f(1 - f) per hop over the eased progress, so a jump
// peaks mid-hop and lands exactly on its end; loops restart from the start position.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::Jump;

// Starts a jump, advances time by fractions that are easy to work out by hand, and compares the
// position with the hop formula. Most tests set a linear ease so that elapsed time equals
// progress; the others show what easing does to the height and the landing. World, parent-space
// and anchored jumps are each covered, and landings are compared exactly, not within a tolerance.
class JumpTest : public TweenTest {
protected:
    Vec3 Pos() const { return obj->transform().position(); }
    engine::GameObject* obj = Make();
    int done = 0;
};

TEST_F(JumpTest, OneHopPeaksAtHalfTimeAndLandsExactlyOnTheEnd) {
    obj->transform().SetPosition({1, 1, 0});
    Jump(obj->transform(), {5, 1, 0}, 2, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Step(0.25);
    EXPECT_FLOAT_EQ(Pos().x, 2);
    // A quarter of the way, 4 x 0.25 x 0.75 = 0.75 of the height 2, so y is 1 + 1.5 = 2.5, while x
    // has covered 1 of its 4 units.
    EXPECT_FLOAT_EQ(Pos().y, 1 + 2 * 0.75f);
    Step(0.25);
    EXPECT_FLOAT_EQ(Pos().x, 3);
    EXPECT_FLOAT_EQ(Pos().y, 3) << "peak: start height + jump height";
    Step(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Pos(), Vec3(5, 1, 0));
}

TEST_F(JumpTest, EveryHopRisesByTheHeightAndTouchesDownBetween) {
    Jump(obj->transform(), {0, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    // Two hops share one second, so a step of 0.125 is a quarter of a hop. The zero in the middle
    // is the touchdown between them. Start and end coincide, which leaves the hop offset as the
    // only movement.
    const float expected[] = {0.75f, 1, 0.75f, 0, 0.75f, 1, 0.75f};
    for (float y : expected) {
        Step(0.125);
        EXPECT_NEAR(Pos().y, y, 1e-6);
    }
    Step(0.125);
    EXPECT_EQ(Pos(), Vec3(0, 0, 0));
}

TEST_F(JumpTest, HeightFollowsTheEasedProgress) {
    Jump(obj->transform(), {0, 0, 0}, 1, 1, 1);  // default OutQuad: p(1/2) = 3/4
    Step(0.5);
    EXPECT_FLOAT_EQ(Pos().y, 4 * 0.75f * 0.25f);
}

TEST_F(JumpTest, OvershootingEaseStillLandsExactly) {
    obj->transform().SetPosition({2, 3, 0});
    Jump(obj->transform(), {2, 3, 0}, 0.2f, 1, 1.5f).SetEase(Ease::InOutBack);
    // The ease leaves the 0 to 1 range on its way, yet 90 frames of 1/60 second must end the tween
    // with no trace of overshoot or hop height.
    Steps(90, 1.0 / 60);
    EXPECT_EQ(Pos(), Vec3(2, 3, 0));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(JumpTest, LocalJumpWorksInTheParentSpace) {
    engine::GameObject* parent = Make("P");
    parent->transform().SetPosition({10, 0, 0});
    engine::GameObject* child = Make("C", parent);
    engine::tween::LocalJump(child->transform(), {2, 0, 0}, 1, 1, 1).SetEase(Ease::Linear);
    Step(0.5);
    // The child is halfway to 2 in its parent's space and at the top of its hop. Once landed, the
    // parent's offset of 10 puts it at 12 in the world.
    EXPECT_EQ(child->transform().localPosition(), Vec3(1, 1, 0));
    Step(0.5);
    EXPECT_EQ(child->transform().position(), Vec3(12, 0, 0));
}

TEST_F(JumpTest, EndlessAnchoredJumpRestartsEveryCycleFromTheStart) {
    engine::GameObject* ui = engine::GameObject::CreateUI("Title", nullptr);
    engine::RectTransform& rect = *ui->rectTransform();
    rect.SetAnchoredPosition({30, 25});
    // The jump ends where it starts, so only the hop shows: 25 + 20 = 45 after one second, then 25
    // again at the end of each two-second cycle. An endless tween never reports completion.
    engine::tween::JumpAnchorPos(rect, rect.anchoredPosition(), 20, 1, 2)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .OnComplete([&] { ++done; });
    for (int cycle = 0; cycle < 3; ++cycle) {
        Step(1);
        EXPECT_EQ(rect.anchoredPosition(), (Vec2{30, 45})) << "peak of cycle " << cycle;
        Step(1);
        EXPECT_EQ(rect.anchoredPosition(), (Vec2{30, 25})) << "back at the start";
    }
    EXPECT_EQ(done, 0);
}

TEST_F(JumpTest, ANonPositiveJumpCountMeansOneHop) {
    Jump(obj->transform(), {0, 0, 0}, 1, 0, 1).SetEase(Ease::Linear);
    EXPECT_TRUE(engine::Debug::Contains("jump count 0"));
    // Half time tells the counts apart: a single hop is at its peak of 1, while two hops would be
    // touching the ground.
    Step(0.5);
    EXPECT_FLOAT_EQ(Pos().y, 1);
}

}  // namespace
