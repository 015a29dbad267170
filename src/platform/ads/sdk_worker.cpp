// SdkWorker: one thread, a queue and a count of finished work to wait on.
#include "platform/ads/sdk_worker.h"

namespace ads {

#ifdef __EMSCRIPTEN__
// The browser build runs without threads: the SDK's thread is the main loop there, and a
// batch runs at once, in order, as the worker would run it while the main thread waits.
SdkWorker::SdkWorker() = default;

SdkWorker::~SdkWorker() {
    stopping = true;
}

void SdkWorker::RunAll(std::vector<std::function<void()>>& batch) {
    for (auto& fn : batch) {
        fn();
        fn = nullptr;
        ++finished;
    }
    batch.clear();
}

void SdkWorker::Loop() {}
#else
SdkWorker::SdkWorker() : thread([this] { Loop(); }) {}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void SdkWorker::RunAll(std::vector<std::function<void()>>& batch) {
    if (batch.empty()) {
        return;
    }
    std::unique_lock lock(mutex);
    // Only the main thread hands work over, and it waits, so the queue is empty here.
    for (auto& fn : batch) {
        queue.push_back(std::move(fn));
    }
    batch.clear();
    const uint64_t target = finished + queue.size();
    wake.notify_one();
    done.wait(lock, [this, target] { return finished >= target; });
}

void SdkWorker::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) {
            return;  // stopping with nothing left
        }
        std::function<void()> fn = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        fn();
        fn = nullptr;  // what the work held goes here, off the lock
        lock.lock();
        ++finished;
        done.notify_all();
    }
}
#endif

}  // namespace ads
