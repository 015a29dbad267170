/*
 * Keeps one mutex-guarded list of functions per context. Posting appends under the lock, while
 * Drain takes the whole list and runs it on the calling thread.
 */
#include "engine/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/context.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};

Queue& TheQueue() {
    return CurrentPart<Queue>();
}

void PostTo(Queue& q, std::function<void()> fn) {
    // An empty std::function would throw when Drain called it, so it is dropped here.
    if (!fn) {
        return;
    }
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(fn));
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    PostTo(TheQueue(), std::move(fn));
}

void MainThread::Post(Context& context, std::function<void()> fn) {
    PostTo(context.Part<Queue>(), std::move(fn));
}

void MainThread::Drain() {
    // The batch runs after the lock is released; a function that posts again would otherwise lock
    // a mutex its own thread already holds.
    std::vector<std::function<void()>> batch;
    {
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
    }
    for (auto& fn : batch) {
        fn();
    }
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

size_t MainThread::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

}  // namespace engine
