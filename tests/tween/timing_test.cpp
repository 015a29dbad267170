// When tweens start, move and complete: zero-length, normal, delayed, looped, and handles
// that outlive their tween.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

using engine::Vec3;
using engine::tween::Ease;
using engine::tween::LocalMove;
using engine::tween::LoopType;
using engine::tween::Move;
using engine::tween::Tween;

// The tests start tweens on one object, feed the engine chosen frame lengths and compare the
// position reached with the completions counted in `done`. Steps are mostly multiples of 0.25 s,
// which are exact in binary, so a delay or cycle ends precisely on a frame. Time flows from Step
// through the manager: first the delay, then the cycles, then the completion callback.
class TimingTest : public TweenTest {
protected:
    float X() const { return obj->transform().localPosition().x; }
    // The base class is constructed before this member, so the engine and the tween library are
    // ready when Make runs.
    engine::GameObject* obj = Make();
    int done = 0;
};

TEST_F(TimingTest, ZeroLengthCompletesOnTheNextUpdateNotAtCreation) {
    Move(obj->transform(), {3, 4, 0}, 0).OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(obj->transform().position(), Vec3(0, 0, 0)) << "nothing moves at creation";
    Step(0);  // even a frame without time runs it
    EXPECT_EQ(done, 1);
    EXPECT_EQ(obj->transform().position(), Vec3(3, 4, 0));
    Step(0.25);
    EXPECT_EQ(done, 1) << "completes once";
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TimingTest, NormalTweenEasesWithTheDefaultAndLandsExactly) {
    LocalMove(obj->transform(), {8, 0, 0}, 1).OnComplete([&] { ++done; });
    // No ease is set, so OutQuad applies: 1 - (1 - 0.5)^2 = 0.75, which puts x at 6.
    Steps(2, 0.25);
    EXPECT_FLOAT_EQ(X(), 8 * 0.75f) << "OutQuad at u = 1/2 is 3/4";
    Step(0.25);
    EXPECT_EQ(done, 0);
    Step(0.25);
    EXPECT_EQ(done, 1);
    // Compared exactly, not approximately: the last update must land on the end value itself,
    // without interpolation error.
    EXPECT_EQ(X(), 8.0f);
}

TEST_F(TimingTest, FrameStepsSumToTheDurationWithoutAnExtraFrame) {
    for (float seconds : {0.2f, 0.3f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        done = 0;
        // The object is never moved back, so after the first round it tweens from 1 to 1. Only the
        // frame of completion matters here.
        LocalMove(obj->transform(), {1, 0, 0}, seconds).OnComplete([&] { ++done; });
        // Adding 0.5 before the cast rounds to the nearest frame, in case the product falls just
        // below a whole number: 0.2 s gives 12.5, cut to 12.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        Frames(frames - 1);
        EXPECT_EQ(done, 0) << seconds;
        Frames(1);
        EXPECT_EQ(done, 1) << seconds << " s are " << frames << " frames of 1/60 s";
    }
}

TEST_F(TimingTest, DelayPostponesTheStartValueCapture) {
    LocalMove(obj->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++done;
    });
    Step(0.25);
    EXPECT_EQ(X(), 0.0f);
    obj->transform().SetLocalPosition({2, 0, 0});  // moved by someone else during the delay
    // This step uses up the delay exactly and leaves no time for motion, so x is still the
    // captured start.
    Step(0.25);
    EXPECT_EQ(X(), 2.0f) << "starts from where the object is when the delay ends";
    // Half of the way from 2 to 10 is 2 + 8 * 0.5 = 6. A start captured at creation would give 5.
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    Step(0.25);
    EXPECT_EQ(done, 0);
    Step(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(TimingTest, TimeLeftAfterTheDelayCountsInTheSameFrame) {
    LocalMove(obj->transform(), {4, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    // 0.75 s less the 0.25 s delay leaves 0.5 s of motion, so x is 4 * 0.5 = 2.
    Step(0.75);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(TimingTest, RestartLoopsBeginEachCycleFromTheStartValue) {
    obj->transform().SetLocalPosition({1, 0, 0});
    LocalMove(obj->transform(), {5, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++done;
    });
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    // The total is now 1.25 s: one full cycle and a quarter of the next, 1 + 4 * 0.25 = 2. The
    // overshoot carries over into the new cycle instead of being dropped.
    Step(0.75);
    EXPECT_FLOAT_EQ(X(), 2.0f) << "second cycle, a quarter in";
    Step(1.5);
    EXPECT_FLOAT_EQ(X(), 4.0f) << "third cycle, three quarters in";
    EXPECT_EQ(done, 0) << "no completion between cycles";
    Step(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(X(), 5.0f);
}

TEST_F(TimingTest, YoyoLoopsPlayEveryOtherCycleBackwards) {
    LocalMove(obj->transform(), {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step(0.75);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    // At 1.25 s the second cycle has run back a quarter of the way from 4, so x is 3 again.
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 3.0f) << "a quarter into the way back";
    Step(0.75);
    EXPECT_EQ(X(), 0.0f) << "an even number of yoyo cycles ends at the start";
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TimingTest, EndlessLoopsNeverComplete) {
    Tween t = LocalMove(obj->transform(), {1, 0, 0}, 0.5f).SetLoops(-1).OnComplete([&] { ++done; });
    Steps(100, 0.1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TimingTest, OneLongFrameFinishesSeveralCyclesAtOnce) {
    LocalMove(obj->transform(), {1, 0, 0}, 0.001f).SetLoops(1000).OnComplete([&] { ++done; });
    // A thousand cycles of 0.001 s take one second, so this step covers them all, yet the callback
    // runs once.
    Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(X(), 1.0f);
}

TEST_F(TimingTest, EndlessZeroLengthLoopAdvancesOnceAFrame) {
    // A cycle without length uses up no time, so running cycles until the frame's time is spent
    // would never end.
    Tween t = LocalMove(obj->transform(), {2, 0, 0}, 0).SetLoops(-1);
    Steps(3, 1.0 / 60);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(X(), 2.0f);
}

TEST_F(TimingTest, TweensOfDifferentChannelsRunSideBySide) {
    engine::tween::MoveX(obj->transform(), 4, 1).SetEase(Ease::Linear);
    engine::tween::MoveY(obj->transform(), -2, 1).SetEase(Ease::Linear);
    Step(1);
    EXPECT_EQ(obj->transform().position(), Vec3(4, -2, 0));
}

TEST_F(TimingTest, DeadHandleIsANoOpAndNeverReachesANewerTween) {
    Tween old = LocalMove(obj->transform(), {1, 0, 0}, 0);
    Step(0);
    ASSERT_FALSE(old.IsActive());
    Tween fresh = LocalMove(obj->transform(), {9, 0, 0}, 1).SetEase(Ease::Linear);
    // If any of these calls reached the new tween, the delay or the kill would keep x from being 9
    // after one second.
    old.SetDelay(5).SetLoops(-1).OnComplete([&] { ++done; }).Kill();
    EXPECT_TRUE(fresh.IsActive()) << "the old handle must not reach a reused slot";
    Step(1);
    EXPECT_EQ(X(), 9.0f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TimingTest, InitIsIdempotentAndKeepsTheDefaultEase) {
    // The fixture's constructor has already called Init, so these are repeated calls on the same
    // engine.
    engine::tween::Init();
    engine::tween::Init();
    EXPECT_EQ(engine.Tweens().DefaultEase(), Ease::OutQuad);
}

}  // namespace
