// The main-thread queue: worker threads (HTTP, outside services) post work here; the engine
// drains it at the start of the next frame, so game code only ever runs on the main thread.
#pragma once

#include <functional>

namespace engine {

class Context;

class MainThread {
public:
    // Thread-safe. The function runs on the main thread at the start of the next frame.
    static void Post(std::function<void()> fn);
    // The same for a given run's queue: a worker thread posts to the context it started in.
    static void Post(Context& context, std::function<void()> fn);
    // Runs every posted function, in posting order. Called by the engine once per frame.
    // Work posted while draining runs on the next drain.
    static void Drain();
    // Drops queued work without running it (engine shutdown, test teardown).
    static void Clear();
    static size_t Pending();
};

}  // namespace engine
