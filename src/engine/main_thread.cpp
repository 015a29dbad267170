#include "engine/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    if (!fn) {
        return;
    }
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(fn));
}

void MainThread::Drain() {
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
