// Several engines (and contexts) alive at once: handles stay with the engine that made them,
// and engines or contexts that end out of order leave a sound chain behind.
#include <gtest/gtest.h>

#include <memory>

#include "engine/context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;

TEST(EngineChainTest, AHandleFromAnotherEngineResolvesToNothing) {
    auto first = std::make_unique<Engine>();
    Ref<GameObject> mine = GameObject::Create("Mine");
    auto second = std::make_unique<Engine>();
    // The stranger takes the same slot and generation in its own table.
    Ref<GameObject> stranger = GameObject::Create("Stranger");
    ASSERT_EQ(mine.Id().index, stranger.Id().index);
    ASSERT_EQ(mine.Id().generation, stranger.Id().generation);

    EXPECT_EQ(mine.Get(), nullptr) << "the first engine's handle reached the second's object";
    ASSERT_NE(stranger.Get(), nullptr);
    EXPECT_EQ(stranger->name(), "Stranger");
}

TEST(EngineChainTest, AStaleHandleOfAnEndedEngineNeverMatchesALaterOne) {
    Ref<GameObject> stale;
    {
        Engine ended;
        stale = GameObject::Create("Gone");
    }
    Engine later;
    Ref<GameObject> fresh = GameObject::Create("Fresh");
    ASSERT_EQ(stale.Id().index, fresh.Id().index);
    EXPECT_EQ(stale.Get(), nullptr);
}

TEST(EngineChainTest, AnObjectEndsInItsOwnEngineWhileAnotherIsCurrent) {
    auto first = std::make_unique<Engine>();
    GameObject* mine = GameObject::Create("Mine");
    auto second = std::make_unique<Engine>();
    Ref<GameObject> stranger = GameObject::Create("Stranger");
    // The first engine ends its objects while the second is current: the second's table, whose
    // slot matches index and generation, must be left alone.
    ASSERT_NE(mine, nullptr);
    first->DestroyAll();
    EXPECT_NE(stranger.Get(), nullptr);
    EXPECT_EQ(Engine::Current(), second.get());
}

TEST(EngineChainTest, EnginesEndingOutOfOrderLeaveTheNewestLiveOneCurrent) {
    Engine* before = Engine::Current();
    auto oldest = std::make_unique<Engine>();
    auto middle = std::make_unique<Engine>();
    auto newest = std::make_unique<Engine>();

    middle.reset();
    EXPECT_EQ(Engine::Current(), newest.get());
    oldest.reset();
    EXPECT_EQ(Engine::Current(), newest.get());
    newest.reset();
    EXPECT_EQ(Engine::Current(), before) << "an ended engine was left current";
}

TEST(EngineChainTest, ContextsEndingOutOfOrderLeaveTheNewestLiveOneCurrent) {
    engine::Context* before = engine::Context::Current();
    auto oldest = std::make_unique<engine::Context>();
    auto newest = std::make_unique<engine::Context>();

    oldest.reset();
    EXPECT_EQ(engine::Context::Current(), newest.get());
    newest.reset();
    EXPECT_EQ(engine::Context::Current(), before) << "an ended context was left current";
}

}  // namespace
