// Bad input: a clear log line and a safe outcome; NaN never reaches a target.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/debug.h"
#include "tween_fixture.h"

namespace {

using engine::Debug;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::LocalMove;
using engine::tween::Tween;

// Hands NaN, infinite, negative, null and unknown values to the tween builders, their setters and
// the frame update, then checks both the log and the values that reach the target. Most complaints
// are looked for right after the call that should cause them, before time moves. Step then runs
// the tween to show which fallback was taken.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// GoogleTest builds a new fixture for each test, so the object and the counter start fresh every
// time.
class InputTest : public TweenTest {
protected:
    Vec3 Pos() const { return obj->transform().localPosition(); }
    engine::GameObject* obj = Make();
    int done = 0;
};

class BadDuration : public InputTest, public ::testing::WithParamInterface<float> {};

TEST_P(BadDuration, IsTreatedAsZeroLength) {
    LocalMove(obj->transform(), {1, 0, 0}, GetParam()).OnComplete([&] { ++done; });
    EXPECT_TRUE(Debug::Contains("duration"));
    // A step of zero is enough to finish a tween of no length. Had the infinite duration been
    // kept, the completion would never come.
    Step(0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Pos(), Vec3(1, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Durations, BadDuration, ::testing::Values(-1.0f, kNaN, kInf));

TEST_F(InputTest, BadDelayIsTreatedAsNone) {
    // The duration is zero, so the delay is the only thing that could hold back completion on the
    // first step.
    LocalMove(obj->transform(), {1, 0, 0}, 0).SetDelay(kNaN).OnComplete([&] { ++done; });
    EXPECT_TRUE(Debug::Contains("delay"));
    Step(0);
    EXPECT_EQ(done, 1);
}

TEST_F(InputTest, NaNEndLeavesThatChannelWhereItIs) {
    obj->transform().SetLocalPosition({1, 2, 3});
    LocalMove(obj->transform(), {kNaN, 5, 3}, 1).SetEase(Ease::Linear);
    EXPECT_TRUE(Debug::Contains("not a number"));
    Step(0.5);
    // Only y has a distance to cover: halfway from 2 to 5 is 3.5. The NaN end leaves x at 1, and z
    // already stands at its end.
    EXPECT_EQ(Pos(), Vec3(1, 3.5f, 3));
    Step(0.5);
    EXPECT_EQ(Pos(), Vec3(1, 5, 3));
}

TEST_F(InputTest, NaNStartSnapsToTheEnd) {
    obj->transform().SetLocalPosition({kNaN, 0, 0});
    LocalMove(obj->transform(), {4, 0, 0}, 1);
    Step(0.5);
    // Checked at half time: with no usable start to blend from, x is already 4 instead of
    // somewhere on the way.
    EXPECT_EQ(Pos(), Vec3(4, 0, 0));
}

TEST_F(InputTest, BadFrameStepAdvancesNothing) {
    LocalMove(obj->transform(), {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // Stops at x = 2 first, so that a bad step would show in either direction: a negative one
    // could rewind the tween and an infinite one could finish it.
    Step(0.5);
    for (float dt : {kNaN, -1.0f, kInf}) {
        engine.Tweens().Update(dt);
    }
    EXPECT_TRUE(Debug::Contains("frame step"));
    EXPECT_EQ(Pos(), Vec3(2, 0, 0));
    EXPECT_EQ(done, 0);
}

TEST_F(InputTest, NaNJumpHeightIsFlat) {
    engine::tween::Jump(obj->transform(), {2, 0, 0}, kNaN, 1, 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(obj->transform().position(), Vec3(1, 0, 0));
}

TEST_F(InputTest, BadSettingsFallBackWithALogLine) {
    // The unknown ease is followed by a valid one with a NaN overshoot, so the value checked below
    // must match InBack with its default overshoot.
    Tween t = LocalMove(obj->transform(), {4, 0, 0}, 1)
                  .SetEase(static_cast<Ease>(77))
                  .SetEase(Ease::InBack, kNaN)
                  .SetLoops(-7);
    EXPECT_TRUE(Debug::Contains("unknown ease"));
    EXPECT_TRUE(Debug::Contains("overshoot"));
    EXPECT_TRUE(Debug::Contains("treated as endless"));
    Step(0.5);
    EXPECT_FLOAT_EQ(Pos().x, 4 * engine::tween::Evaluate(Ease::InBack, 0.5f));
    t.SetDelay(3);
    EXPECT_TRUE(Debug::Contains("SetDelay after the tween started"));
    // Two more seconds on a one-second tween; a finite single run would have ended by now.
    Steps(4, 0.5);
    EXPECT_TRUE(t.IsActive()) << "endless";
}

TEST_F(InputTest, FloatAndDelayedCallNeedTheirParts) {
    float v = 0;
    // Each call lacks one required part: the getter, the owner, then the callback. All three
    // return an inactive handle, and the final count shows that nothing was left in the manager.
    EXPECT_FALSE(engine::tween::Float(
                     obj, &v, nullptr, [&](float x) { v = x; }, 1, 1)
                     .IsActive());
    EXPECT_FALSE(engine::tween::Float(
                     nullptr, &v, [&] { return v; }, [&](float x) { v = x; }, 1, 1)
                     .IsActive());
    EXPECT_FALSE(engine::tween::DelayedCall(obj, 1, nullptr).IsActive());
    EXPECT_TRUE(Debug::Contains("getter and a setter"));
    EXPECT_TRUE(Debug::Contains("without a live owner"));
    EXPECT_EQ(Running(), 0u);
}

}  // namespace
