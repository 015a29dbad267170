// Context: the run's state outside the scene tree — preferences, the content root, the
// captured log, the main-thread queue, the random sources, HTTP workers and whatever run-wide
// values the game keeps. Every Engine owns one, so two engines never share any of it; a test
// or tool without an engine makes a Context of its own. The newest live context is the
// current one, and the static accessors (PlayerPrefs, Resources, Debug, MainThread, Random,
// HttpRequest) work on it. Contexts may end in any order; one that ends leaves the chain.
#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Context {
public:
    Context();
    // Ends the parts newest first (HTTP workers are joined before the queue they post to
    // goes), then leaves the chain of live contexts.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The newest live context, or none.
    static Context* Current();

    // The part of type T, made on first use. Thread-safe; a part may use other parts while
    // it is made, and those then outlive it.
    template <class T>
    T& Part() {
        std::lock_guard lock(mutex);
        for (const Slot& slot : parts) {
            if (slot.type == std::type_index(typeid(T))) {
                return *static_cast<T*>(slot.object.get());
            }
        }
        auto made = std::make_unique<T>();
        T& part = *made;
        parts.push_back({std::type_index(typeid(T)),
                         Owned(made.release(), [](void* p) { delete static_cast<T*>(p); })});
        return part;
    }

private:
    void Unlink();

    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        std::type_index type;
        Owned object;
    };

    std::recursive_mutex mutex;
    std::vector<Slot> parts;
    Context* previous = nullptr;
};

// The current context's part T. Code that runs with no context at all gets a part of its own
// thread instead, so it never shares state with an engine.
template <class T>
T& CurrentPart() {
    if (Context* context = Context::Current()) {
        return context->Part<T>();
    }
    thread_local T loose;
    return loose;
}

}  // namespace engine
