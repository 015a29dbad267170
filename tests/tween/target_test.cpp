// Tweens hold their target by id: when the object (or one of its parents) is destroyed, the
// tween stops silently, with no callback and no access to freed memory.
#include <gtest/gtest.h>

#include "engine/graphic.h"
#include "engine/sprite_renderer.h"
#include "tween_fixture.h"

namespace {

using engine::Destroy;
using engine::GameObject;
using engine::Rgba;
using engine::tween::Kill;
using engine::tween::Tween;

// The tests attach tweens to objects, then destroy or kill the target and step frames to see what
// still runs. Count() hands one shared counter to completion, update and delayed-call callbacks,
// so a single number shows whether any of them fired, while Running() shows whether a tween is
// still held. Destruction is queued until the end of the frame, so several tests check the time
// between Destroy and the real removal. The last test uses no fixture and so has no engine of its
// own.
class TargetTest : public TweenTest {
protected:
    int calls = 0;
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

TEST_F(TargetTest, DestroyedObjectStopsItsTweensSilently) {
    GameObject* obj = Make();
    Tween t =
        engine::tween::Move(obj->transform(), {5, 0, 0}, 1).OnComplete(Count()).OnUpdate(Count());
    // Three frames into a one-second tween, `before` can hold update calls only, no completion.
    Frames(3);
    const int before = calls;
    Destroy(obj);
    Frames(1);
    EXPECT_EQ(calls, before) << "no update or completion in the frame of the destruction";
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Running(), 0u);
    // 120 frames are two seconds, well past the tween's end, so a late completion would show up
    // here.
    Frames(120);
    EXPECT_EQ(calls, before);
}

TEST_F(TargetTest, DestroyedParentStopsTheTweensOfItsChildrenAndComponents) {
    GameObject* parent = Make("P");
    GameObject* child = Make("C", parent);
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    GameObject* ui = GameObject::CreateUI("UI", parent);
    auto* image = ui->AddComponent<engine::Image>();
    // The zero-length tweens are due on the very next update. They must stay silent although
    // Destroy has only been queued by then.
    engine::tween::Scale(child->transform(), 3, 0).OnComplete(Count());
    engine::tween::Color(*sprite, Rgba{0, 0, 0, 0}, 0).OnComplete(Count());
    engine::tween::Fade(*image, 0, 1).OnComplete(Count());
    engine::tween::AnchorPos(*ui->rectTransform(), {1, 1}, 1).OnComplete(Count());
    engine::tween::DelayedCall(child, 0, Count());
    Destroy(parent);
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TargetTest, KillOfAGoneTargetCompletesNothing) {
    GameObject* obj = Make();
    engine::tween::Move(obj->transform(), {5, 0, 0}, 1).OnComplete(Count());
    Destroy(obj);  // queued: still in memory until the end of the frame
    EXPECT_EQ(Kill(obj->transform(), true), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(TargetTest, ACallbackMayDestroyTheTargetOfALaterTween) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    // Both tweens are due in the same frame. The one on `a` was created first and destroys `b`
    // before the manager reaches the tween on `b`, which must then be skipped.
    engine::tween::Move(a->transform(), {1, 0, 0}, 0).OnComplete([b] { Destroy(b); });
    engine::tween::Move(b->transform(), {1, 0, 0}, 0).OnComplete(Count());
    Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TargetTest, DelayedCallRunsOnceAfterItsDelayWhileTheOwnerLives) {
    GameObject* owner = Make();
    engine::tween::DelayedCall(owner, 0.5f, Count());
    // 0.25 is exact in binary, so two steps reach the 0.5 s delay without rounding.
    Step(0.25);
    EXPECT_EQ(calls, 0);
    Step(0.25);
    EXPECT_EQ(calls, 1);
    Step(1);
    EXPECT_EQ(calls, 1);
    engine::tween::DelayedCall(owner, 0.5f, Count());
    EXPECT_EQ(Kill(*owner), 1) << "delayed calls are keyed by their owner";
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TargetTest, EngineShutdownWithRunningTweensIsClean) {
    auto other = std::make_unique<engine::Engine>();
    GameObject* obj = GameObject::Create("X");
    // Endless loops guarantee that the tween is still running when its engine is destroyed.
    engine::tween::Move(obj->transform(), {1, 0, 0}, 1).SetLoops(-1).OnComplete(Count());
    other->Step(0.1);
    other.reset();
    EXPECT_EQ(calls, 0);
}

TEST(TweenWithoutEngine, ShortcutsAndHandlesDoNothing) {
    engine::Debug::SetEcho(false);
    Tween t = engine::tween::DelayedCall(nullptr, 1, [] {});
    EXPECT_FALSE(t.IsActive());
    t.SetEase(engine::tween::Ease::Linear).Kill(true);
    // No tween is keyed by this address, so the number of killed tweens is 0.
    EXPECT_EQ(Kill(static_cast<const void*>(&t)), 0);
}

}  // namespace
