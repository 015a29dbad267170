// Kill semantics: stopping without completing, completing at once, what a kill matches, and
// kills or new tweens from inside callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite_renderer.h"
#include "tween_fixture.h"

namespace {

using engine::Rgba;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::Kill;
using engine::tween::LocalMove;
using engine::tween::Tween;

// Starts tweens on two objects, kills them by target or by handle, and checks the result through
// positions, completion counters and the number still running. Slide gives most tests a linear
// move from x = 0, so the position at a given time is easy to work out. Tests usually step time
// again after a kill, because a tween that wrongly survived would only show itself on a later
// update.
class KillTest : public TweenTest {
protected:
    float X(engine::GameObject* o) const { return o->transform().localPosition().x; }
    // Linear easing makes x equal to `to` times the elapsed share of the duration. A caller that
    // chains another OnComplete replaces the counting one set here, so its callback must count for
    // itself.
    Tween Slide(engine::GameObject* o, float to, float duration, int* counter) {
        return LocalMove(o->transform(), {to, 0, 0}, duration)
            .SetEase(Ease::Linear)
            .OnComplete([counter] { ++*counter; });
    }
    engine::GameObject* a = Make("A");
    engine::GameObject* b = Make("B");
    int doneA = 0;
    int doneB = 0;
};

TEST_F(KillTest, WithoutCompleteTheValueStaysAndNoCompletionEverRuns) {
    Tween t = Slide(a, 8, 1, &doneA);
    Step(0.25);
    // Kill returns how many tweens it stopped.
    EXPECT_EQ(Kill(a->transform()), 1);
    EXPECT_FALSE(t.IsActive());
    // A quarter of the way to 8 is 2; the kill must neither finish the move nor undo it.
    EXPECT_FLOAT_EQ(X(a), 2.0f);
    // Two more seconds, well past the tween's one-second end.
    Steps(8, 0.25);
    EXPECT_FLOAT_EQ(X(a), 2.0f);
    EXPECT_EQ(doneA, 0);
}

TEST_F(KillTest, WithCompleteTheValueJumpsToItsEndAndTheCompletionRunsAtOnce) {
    Slide(a, 8, 1, &doneA);
    Step(0.25);
    EXPECT_EQ(Kill(a->transform(), true), 1);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(X(a), 8.0f);
    // A later update must not run the completion a second time.
    Step(1);
    EXPECT_EQ(doneA, 1);
}

TEST_F(KillTest, CompletingATweenStillInItsDelayUsesTheCurrentValueAsStart) {
    a->transform().SetLocalPosition({3, 0, 0});
    engine::tween::LocalMoveY(a->transform(), 5, 1).SetDelay(2).OnComplete([&] { ++doneA; });
    // No step has run, so the tween has not yet taken its start value. Only y is animated: x keeps
    // the 3 set above and y lands on 5.
    Kill(a->transform(), true);
    EXPECT_EQ(a->transform().localPosition(), Vec3(3, 5, 0));
    EXPECT_EQ(doneA, 1);
}

TEST_F(KillTest, MatchesEveryTweenOfThatTargetAndNothingElse) {
    auto* sprite = a->AddComponent<engine::SpriteRenderer>();
    Slide(a, 8, 1, &doneA);
    engine::tween::Scale(a->transform(), 2, 1);
    engine::tween::Jump(a->transform(), {1, 1, 0}, 1, 1, 1);
    engine::tween::Color(*sprite, Rgba{0, 0, 0, 1}, 1);
    Slide(b, 8, 1, &doneB);
    // The three are the slide, the scale and the jump, which share the transform as their key.
    EXPECT_EQ(Kill(a->transform()), 3);
    EXPECT_EQ(Kill(a->transform()), 0) << "nothing left to kill";
    EXPECT_EQ(Running(), 2u) << "the colour tween is keyed by its renderer";
    EXPECT_EQ(Kill(*sprite), 1);
    Step(1);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(X(b), 8.0f);
}

TEST_F(KillTest, HandleKillStopsOnlyThatTween) {
    Tween first = Slide(a, 8, 1, &doneA);
    engine::tween::LocalMoveY(a->transform(), 4, 1).SetEase(Ease::Linear);
    first.Kill();
    Step(1);
    // The killed slide leaves x at 0 while the other tween on the same transform still brings y to
    // 4.
    EXPECT_EQ(a->transform().localPosition(), Vec3(0, 4, 0));
    EXPECT_EQ(doneA, 0);
    Tween second = Slide(b, 8, 1, &doneB);
    second.Kill(true);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(X(b), 8.0f);
}

TEST_F(KillTest, ACompletionMayKillATweenLaterInTheSameUpdate) {
    // Both slides end in the same step, and a's was created first, so its completion runs before
    // b's tween is reached. This callback replaces Slide's counter, which is why doneA ends at 1
    // and not 2.
    Slide(a, 1, 0.5f, &doneA).OnComplete([&] {
        ++doneA;
        Kill(b->transform());
    });
    Slide(b, 1, 0.5f, &doneB);
    Step(0.5);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0) << "killed before its own update reached the end";
    Step(0.5);
    EXPECT_EQ(doneB, 0);
}

TEST_F(KillTest, ATweenMayKillItselfFromItsOwnUpdate) {
    Tween self;
    // The callback captures `self` by reference and runs only during Step, by which time the
    // assignment has been made. The value is written before the callback: x is 4 * 0.25 = 1 when
    // the tween stops.
    self = Slide(a, 4, 1, &doneA).OnUpdate([&] { self.Kill(); });
    Step(0.25);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(X(a), 1.0f);
    Step(1);
    EXPECT_EQ(doneA, 0);
}

TEST_F(KillTest, ATweenCreatedInACallbackJoinsOnTheNextUpdate) {
    // Both tweens have zero length, so a step of zero time is enough to finish one that has
    // already joined.
    Slide(a, 1, 0, &doneA).OnComplete([&] { Slide(b, 5, 0, &doneB); });
    Step(0);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(doneB, 0) << "a zero-length tween never completes in the update that made it";
    EXPECT_EQ(X(b), 0.0f);
    Step(0);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(X(b), 5.0f);
}

TEST_F(KillTest, TweenStartedByACompletingKillSurvivesThatKill) {
    // A widget closing at once and reopening from its callback.
    Slide(a, 0, 1, &doneA).OnComplete([&] { Slide(a, 6, 1, &doneB); });
    // The count is 1 and not 2: the slide started inside the completion has the same target but is
    // not part of this kill.
    EXPECT_EQ(Kill(a->transform(), true), 1);
    EXPECT_EQ(Running(), 1u);
    Step(1);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(X(a), 6.0f);
}

TEST_F(KillTest, ClearDropsEverythingWithoutCompleting) {
    Slide(a, 1, 1, &doneA);
    // A zero-length tween would complete on the very next update, so it shows that Clear leaves
    // nothing waiting.
    Slide(b, 1, 0, &doneB);
    engine.Tweens().Clear();
    EXPECT_EQ(Running(), 0u);
    Step(1);
    EXPECT_EQ(doneA + doneB, 0);
}

// A kill must find its target's tween however many others run: while the pool grows past its
// warm size, after some finished and left, and after a clear.
TEST_F(KillTest, FindsEachTargetAmongManyAsThePoolGrowsAndShrinks) {
    struct Case {
        const char* name;
        int targets;
        int finishEarly;  // how many of them had a short tween that ended before the kills
        bool clearFirst;  // a clear (and new tweens) before the kills
    };
    const Case cases[] = {
        {"few", 3, 0, false},
        {"past the warm pool", 300, 0, false},
        {"after many ended", 300, 250, false},
        {"after a clear", 200, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one engine, so each begins by emptying it.
        engine.Tweens().Clear();
        std::vector<engine::GameObject*> targets;
        int done = 0;
        for (int i = 0; i < c.targets; ++i) {
            targets.push_back(Make("T" + std::to_string(i)));
            if (i < c.finishEarly) {
                Slide(targets.back(), 1, 0.1f, &done);
            }
        }
        // Gives the targets tweens and drops them, so a kill that still found a cleared tween
        // would return more than 1 below.
        if (c.clearFirst) {
            for (engine::GameObject* t : targets) {
                Slide(t, 1, 5, &done);
            }
            engine.Tweens().Clear();
        }
        Step(0.5);  // the short ones end and leave the pool
        for (engine::GameObject* t : targets) {
            // Five seconds long, so none ends by itself before the kills.
            Slide(t, 9, 5, &done);
        }
        for (engine::GameObject* t : targets) {
            // Exactly one each: a miss gives 0, and the second call shows that no tween of this
            // target is left.
            EXPECT_EQ(Kill(t->transform()), 1) << t->name();
            EXPECT_EQ(Kill(t->transform()), 0) << t->name();
        }
        EXPECT_EQ(Running(), 0u);
    }
}

}  // namespace
