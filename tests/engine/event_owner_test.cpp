// Listeners and callbacks tied to their owner run while it lives and are dropped with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "support/engine_fixture.h"

namespace {

class Listener : public engine::Component {
public:
    std::vector<int> heard;
};

class EventOwnerTest : public EngineFixture {
protected:
    // The returned pointer is not owning; it is good until End is called on it.
    Listener* MakeListener(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<Listener>();
    }
    // Runs a frame after the destroy so that the object is really gone when the test goes on. The
    // pointer passed in dangles from then on.
    void End(Listener* listener) {
        engine::Destroy(&listener->gameObject());
        Frames(1);
    }
};

TEST_F(EventOwnerTest, AnOwnedListenerRunsWhileItsOwnerLivesAndIsDroppedWithIt) {
    engine::Event<int> event;
    Listener* kept = MakeListener("Kept");
    Listener* ended = MakeListener("Ended");
    event.Add(kept, [](Listener& self, int v) { self.heard.push_back(v); });
    event.Add(ended, [](Listener& self, int v) { self.heard.push_back(v); });
    event.Invoke(1);
    EXPECT_EQ(ended->heard, std::vector<int>{1});

    End(ended);
    // The count is read after this call, so the test passes whether the dead entry is dropped when
    // its owner ends or when the event next runs. Only `kept` may be read here.
    event.Invoke(2);
    EXPECT_EQ(kept->heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(event.ListenerCount(), 1u) << "the ended owner's listener was kept";
}

// The owner stays alive throughout, so the token alone must account for the listener not being
// called.
TEST_F(EventOwnerTest, AnOwnedListenerStillLeavesByItsToken) {
    engine::Event<> event;
    Listener* owner = MakeListener("Owner");
    int calls = 0;
    const engine::EventToken token = event.Add(owner, [&calls](Listener&) { ++calls; });
    EXPECT_TRUE(event.Remove(token));
    event.Invoke();
    EXPECT_EQ(calls, 0);
}

// The first call shows that the callback reaches a live owner; the second passes simply by
// returning without harm.
TEST_F(EventOwnerTest, ABoundCallbackIsANoOpOnceItsOwnerIsGone) {
    Listener* owner = MakeListener("Owner");
    auto callback = engine::Bound(owner, [](Listener& self, int v) { self.heard.push_back(v); });
    callback(7);
    EXPECT_EQ(owner->heard, std::vector<int>{7});
    End(owner);
    callback(8);  // must not touch the freed owner (the sanitizer build checks)
}

}  // namespace
