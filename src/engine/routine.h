// Timed routines on C++20 coroutines. A routine is started on a component, runs at once up to
// its first co_await and is then resumed by the engine once a frame when its wait is over:
//   co_await WaitForSeconds(2);   co_await NextFrame();   co_await WaitUntil(pred);
//   co_await request;             (any shared_ptr<T> whose T has bool IsDone() const)
// A routine never resumes in the frame it suspended in, and it stops (its frame destroyed)
// when its component's object is deactivated or destroyed.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Component;
class GameObject;

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;          // game time the wait ends
        std::function<bool()> ready;  // extra condition, may be empty
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class T>
        decltype(auto) await_transform(T&& awaiter) {
            return std::forward<T>(awaiter);
        }
        template <class T>
        requires requires(const T& t) {
            { t.IsDone() } -> std::convertible_to<bool>;
        }
        auto await_transform(std::shared_ptr<T> op);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) {
                handle.destroy();
            }
            handle = o.handle;
            o.handle = {};
        }
        return *this;
    }
    ~Routine() {
        if (handle) {
            handle.destroy();
        }
    }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

double CurrentGameTime();

// Constructors rather than aggregates: `co_await WaitForSeconds(x)` needs them on clang < 16.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().resumeAt = CurrentGameTime() + seconds;
        h.promise().ready = nullptr;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().resumeAt = 0;
        h.promise().ready = nullptr;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().resumeAt = 0;
        h.promise().ready = predicate;
    }
    void await_resume() const noexcept {}
};

// The wait of `co_await op`, as a value to keep in a named local. GCC 12 destroys a WaitUntil
// built inside the co_await expression twice when the routine is stopped while it waits on
// it, so a routine that can be stopped mid-wait awaits a named one:
// `auto w = Until(op); co_await w;`.
template <class T>
requires requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
}
WaitUntil Until(std::shared_ptr<T> op) {
    return WaitUntil{[op] { return !op || op->IsDone(); }};
}

template <class T>
requires requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
}
auto Routine::promise_type::await_transform(std::shared_ptr<T> op) {
    return Until(std::move(op));
}

// The engine's list of running routines and delayed calls.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    void Start(Component& owner, Routine routine, double now, int64_t frame);
    void StopFor(const Component* owner);
    void Invoke(Component& owner, const std::string& name, double due, std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void Tick(double now, int64_t frame);
    void Clear();

private:
    struct Entry {
        Routine::Handle handle;
        Ref<Component> owner;
        const Component* ownerKey;
        int64_t suspendedFrame;
        bool dead = false;
    };
    struct Delayed {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        double due;
        std::function<void()> fn;
        bool dead = false;
    };
    void Resume(Entry& e, int64_t frame);
    void Sweep();
    Routine::Handle current{};
    std::vector<Entry> routines;
    std::vector<Delayed> delayed;
    bool ticking = false;
};

}  // namespace engine
