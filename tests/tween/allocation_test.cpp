// The per-frame walk must not allocate once the pool has grown: a counting operator new for
// this test program checks TweenManager::Update over many frames of running tweens.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/sprite_renderer.h"
#include "tween_fixture.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// GCC sees the free of a new'd pointer after inlining; the pair is matched by design here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::tween::Ease;

class AllocationTest : public TweenTest {};

TEST_F(AllocationTest, UpdatingRunningTweensDoesNotAllocate) {
    int completions = 0;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* obj = Make();
        auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
        engine::tween::Jump(obj->transform(), {1, 0, 0}, 1, 2, 0.5f).SetLoops(-1);
        engine::tween::Fade(*sprite, 0, 0.25f)
            .SetEase(Ease::InOutExpo)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
        engine::tween::Scale(obj->transform(), 2, 0.1f).OnUpdate([&] { ++completions; });
    }
    engine.Tweens().Update(0.05f);  // the short tweens end here and free their records
    const long before = allocations.load();
    for (int frame = 0; frame < 200; ++frame) {
        engine.Tweens().Update(1.0f / 60);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 100u);
    EXPECT_GT(completions, 0);
}

}  // namespace
