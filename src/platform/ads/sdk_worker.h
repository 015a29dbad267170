// SdkWorker: the ads SDK's own thread. Every callback and event of the SDK is raised here, as
// a real SDK raises them from its threads. RunAll hands a batch over and waits until the
// worker has run it, so that what the callbacks post to the main thread is there by the next
// frame and a headless run stays the same from run to run. (In the browser there are no
// threads: the batch runs on the main loop.)
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ads {

class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // Runs every function of `batch` on the worker, in order, and returns when all have run.
    void RunAll(std::vector<std::function<void()>>& batch);
    std::thread::id Id() const { return thread.get_id(); }

private:
    void Loop();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<std::function<void()>> queue;
    uint64_t finished = 0;
    bool stopping = false;
    std::thread thread;
};

}  // namespace ads
