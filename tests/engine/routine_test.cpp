// Timed routines, delayed calls by name, events and the main-thread queue.
#include <atomic>
#include <memory>
#include <thread>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/main_thread.h"
#include "engine/routine.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// Steps an engine frame by frame and checks when deferred work runs: routines resumed by waits,
// named delayed calls, event listeners and closures posted from another thread. The frame-based
// tests share a fixture that owns a host component; work is started on it, Frames(n) moves time
// on, and counters captured by reference show what ran. The expected counts fit a step of 1/60 s.
// The event test needs no engine and raises its event directly.
struct Host : engine::Component {};

// The count tells how far the routine got: 1 at the first wait, 2 after one frame, 3 after the
// half second. The pointer is kept across waits, so the int must outlive the routine.
engine::Routine Counting(int* steps) {
    ++*steps;
    co_await engine::NextFrame();
    ++*steps;
    co_await engine::WaitForSeconds(0.5f);
    ++*steps;
}

class RoutineTest : public EngineFixture {
protected:
    // Runs after the EngineFixture base is constructed, and anew for each test, so no routine or
    // delayed call carries over.
    Host* host = GameObject::Create("H")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsToFirstWaitThenOncePerFrame) {
    int steps = 0;
    host->StartCoroutine(Counting(&steps));
    EXPECT_EQ(steps, 1) << "runs at once up to its first wait";
    Frames(1);
    EXPECT_EQ(steps, 2);
    // The half-second wait began in the frame just run, so at 1/60 s it ends on the 30th frame
    // from here.
    Frames(29);  // 29 frames < 0.5 s
    EXPECT_EQ(steps, 2);
    Frames(1);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    int steps = 0;
    host->StartCoroutine(Counting(&steps));
    host->gameObject().SetActive(false);
    // Reactivating must not revive the routine: 60 frames would be enough to reach 3.
    host->gameObject().SetActive(true);
    Frames(60);
    EXPECT_EQ(steps, 1);

    int more = 0;
    host->StartCoroutine(Counting(&more));
    engine::Destroy(&host->gameObject());
    Frames(60);
    EXPECT_EQ(more, 1);
}

TEST_F(RoutineTest, AwaitsAnAsynchronousOperation) {
    struct Op {
        bool done = false;
        bool IsDone() const { return done; }
    };
    auto op = std::make_shared<Op>();
    bool resumed = false;
    // Captures nothing: parameters are copied into the coroutine frame, while captures would stay
    // in the lambda object.
    auto routine = [](std::shared_ptr<Op> o, bool* flag) -> engine::Routine {
        co_await o;
        *flag = true;
    };
    host->StartCoroutine(routine(op, &resumed));
    Frames(3);
    EXPECT_FALSE(resumed);
    op->done = true;
    Frames(1);
    EXPECT_TRUE(resumed);
}

struct PendingOp {
    bool IsDone() const { return false; }
};

engine::Routine WaitNamed(std::shared_ptr<PendingOp> op) {
    engine::WaitUntil wait = engine::Until(std::move(op));
    co_await wait;
}

// A routine stopped mid-wait lets go of what it waited on exactly once (ASan would see a
// second release); the named awaiter is the form the game uses for downloads.
TEST_F(RoutineTest, StoppingARoutineMidWaitReleasesTheOperation) {
    auto op = std::make_shared<PendingOp>();
    const std::weak_ptr<PendingOp> watch = op;
    // Moved so that the test keeps just the weak pointer; a strong one here would stop it from
    // ever expiring.
    host->StartCoroutine(WaitNamed(std::move(op)));
    Frames(2);
    EXPECT_FALSE(watch.expired()) << "held while the routine waits";
    engine::Destroy(&host->gameObject());
    Frames(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, DelayedCallsRunOnceAndCancelByName) {
    int a = 0, b = 0;
    host->Invoke("A", 0.1f, [&] { ++a; });
    host->Invoke("B", 0.1f, [&] { ++b; });
    EXPECT_TRUE(host->IsInvoking("A"));
    host->CancelInvoke("B");
    // 0.1 s is six frames, so five are too few and two more pass it.
    Frames(5);
    EXPECT_EQ(a, 0);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Frames(20);
    EXPECT_EQ(a, 1);
}

TEST_F(RoutineTest, DelayedCallOfDestroyedObjectNeverRuns) {
    int a = 0;
    host->Invoke("A", 0.05f, [&] { ++a; });
    engine::Destroy(&host->gameObject());
    Frames(10);
    EXPECT_EQ(a, 0);
}

TEST(EventTest, ListenersMayChangeTheListWhileRaised) {
    engine::Event<int> ev;
    std::vector<int> seen;
    engine::EventToken second = 0;
    ev.Add([&](int v) {
        seen.push_back(v);
        ev.Remove(second);  // removes a later listener: it is skipped this time already
        ev.Add([&](int w) { seen.push_back(100 + w); });
    });
    second = ev.Add([&](int v) { seen.push_back(-v); });
    ev.Invoke(1);
    // The listener added during the raise waits for the next one. Raising 2 then gives 2 from the
    // first listener and 100 + 2 from the added one.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    ev.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

TEST_F(RoutineTest, MainThreadQueueRunsPostedWorkOnTheNextFrame) {
    std::atomic<int> ran{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            engine::MainThread::Post([&] { ++ran; });
        }
    });
    // Joining first means all 100 posts are queued, so the zero below shows that posting runs
    // nothing by itself.
    worker.join();
    EXPECT_EQ(ran.load(), 0);
    Frames(1);
    EXPECT_EQ(ran.load(), 100);
}

}  // namespace
