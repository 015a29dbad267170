// BoardWorker: one job at a time, numbered so that a dropped job's outcome is thrown away.
#include "flow/board_worker.h"

#include <utility>

namespace {

// Search nodes a thread works between looks at whether its job was dropped.
constexpr int64_t kThreadSlice = 20'000;

}  // namespace

BoardWorker::Mode BoardWorker::NativeMode() {
#ifdef __EMSCRIPTEN__
    return Mode::Slices;
#else
    return Mode::Thread;
#endif
}

BoardWorker::BoardWorker(Mode mode) : mode(mode) {
    if (mode == Mode::Thread) {
        thread = std::thread([this] { Loop(); });
    }
}

BoardWorker::~BoardWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        ++job;
    }
    // Woken and joined outside the lock, as the thread must take the mutex to see stopping and
    // leave; joining with it held would never end.
    wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
}

void BoardWorker::Start(const BoardOrder& order) {
    auto maker = std::make_unique<BoardMaker>(order);
    {
        std::lock_guard lock(mutex);
        // The new number makes a job the thread is working on stale; the thread notices after its
        // slice and then takes the pending one.
        ++job;
        outcome.reset();
        (mode == Mode::Thread ? pending : running) = std::move(maker);
    }
    wake.notify_all();
}

void BoardWorker::Cancel() {
    // Declared outside the locked block, so the maker is destroyed after the mutex is released.
    std::unique_ptr<BoardMaker> dropped;
    {
        std::lock_guard lock(mutex);
        ++job;
        outcome.reset();
        dropped = std::move(mode == Mode::Thread ? pending : running);
    }
    // With nothing pending a waiter may be done, but while the thread is still busy with the
    // dropped job it waits on.
    idle.notify_all();
}

void BoardWorker::Pump(int64_t nodes) {
    if (mode != Mode::Slices || !running) {
        return;
    }
    if (running->Work(nodes)) {
        std::lock_guard lock(mutex);
        outcome = Outcome{running->Board(), running->Attempts()};
        running.reset();
    }
}

void BoardWorker::WaitIdle() {
    if (mode == Mode::Slices) {
        while (running) {
            Pump(kCandidateNodeBudget);
        }
        return;
    }
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !pending && !threadBusy; });
}

std::optional<BoardWorker::Outcome> BoardWorker::TakeOutcome() {
    std::lock_guard lock(mutex);
    std::optional<Outcome> taken = std::move(outcome);
    // A moved-from optional still counts as holding a value, so it is emptied by hand to give an
    // outcome only once.
    outcome.reset();
    return taken;
}

bool BoardWorker::Busy() const {
    std::lock_guard lock(mutex);
    return pending || running || threadBusy;
}

void BoardWorker::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || pending; });
        if (stopping) {
            return;
        }
        std::unique_ptr<BoardMaker> maker = std::move(pending);
        const uint64_t mine = job;
        threadBusy = true;
        // The search runs unlocked, so Start, Cancel and Busy need not wait for it.
        lock.unlock();
        const bool finished = WorkJob(*maker, mine);
        lock.lock();
        // Compared again under the lock, as the job may have been dropped after its last slice: if
        // job 4 finishes while Start raises the number to 5, the board of 4 is thrown away and the
        // loop takes 5 at once.
        if (finished && job == mine) {
            outcome = Outcome{maker->Board(), maker->Attempts()};
        }
        threadBusy = false;
        idle.notify_all();
    }
}

bool BoardWorker::WorkJob(BoardMaker& maker, uint64_t mine) {
    for (;;) {
        if (maker.Work(kThreadSlice)) {
            return true;
        }
        std::lock_guard lock(mutex);
        if (stopping || job != mine) {
            return false;
        }
    }
}
