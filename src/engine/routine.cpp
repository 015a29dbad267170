/*
 * Runs coroutines and delayed calls from two lists that Tick walks by index. Start runs a routine
 * to its first suspension; the awaiter leaves the wait in the promise, and Tick resumes the
 * routine once that wait is over. Stopping or cancelling only marks entries dead, and they are
 * erased outside the walk, so indexes stay valid while callbacks start or stop others.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {
namespace {
// Ten steps of 0.1 sum to 0.9999999999999999, just short of a deadline of 1.0; this margin lets
// the wait end on that tick.
constexpr double kTimeEpsilon = 1e-6;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to sort it by type. Once this returns, the coroutine reaches its final
        // suspension, so done() is true and the entry is marked dead.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception.");
    }
}

double CurrentGameTime() {
    Engine* e = Engine::Current();
    return e ? e->time() : 0.0;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& e : routines) {
        if (e.handle) {
            e.handle.destroy();
        }
    }
    routines.clear();
    delayed.clear();
}

void RoutineScheduler::Sweep() {
    // The routine that is running right now is only marked; it is destroyed once suspended.
    std::erase_if(routines, [this](Entry& e) {
        // Destroying a coroutine that is not suspended is undefined behaviour.
        if (!e.dead || e.handle == current) {
            return false;
        }
        if (e.handle) {
            e.handle.destroy();
        }
        return true;
    });
}

void RoutineScheduler::Resume(Entry& e, int64_t frame) {
    Routine::Handle h = e.handle;
    // Saved because a running routine may start another, which sets current in turn.
    Routine::Handle outer = current;
    current = h;
    h.resume();
    current = outer;
    if (h.done()) {
        e.dead = true;
    } else {
        e.suspendedFrame = frame;
    }
}

void RoutineScheduler::Start(Component& owner, Routine routine, double /*now*/, int64_t frame) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return;
    }
    if (!owner.gameObject().activeInHierarchy()) {
        // Release took the handle from the Routine, so nothing else would free it.
        h.destroy();  // a game engine refuses routines on inactive objects
        return;
    }
    // Listed before its first run so that a StopFor made from its own body finds it.
    routines.push_back({h, Ref<Component>(&owner), &owner, frame});
    // Run up to the first suspension now. The vector may grow while it runs, so look the
    // entry up again by handle afterwards.
    Routine::Handle outer = current;
    current = h;
    h.resume();
    current = outer;
    for (auto& e : routines) {
        if (e.handle == h) {
            if (h.done()) {
                e.dead = true;
            }
            e.suspendedFrame = frame;
            break;
        }
    }
    if (!ticking) {
        Sweep();
    }
}

void RoutineScheduler::StopFor(const Component* owner) {
    for (auto& e : routines) {
        // Compares the raw address without dereferencing it, so it matches even when the Ref reads
        // as none.
        if (e.ownerKey == owner) {
            e.dead = true;
        }
    }
    if (!ticking) {
        Sweep();
    }
}

void RoutineScheduler::Invoke(Component& owner, const std::string& name, double due,
                              std::function<void()> fn) {
    delayed.push_back({Ref<Component>(&owner), &owner, name, due, std::move(fn)});
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string* name) {
    for (auto& d : delayed) {
        // A null name cancels all of the owner's calls.
        if (d.ownerKey == owner && (!name || d.name == *name)) {
            d.dead = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(delayed.begin(), delayed.end(), [&](const Delayed& d) {
        return !d.dead && d.ownerKey == owner && d.name == name;
    });
}

void RoutineScheduler::Tick(double now, int64_t frame) {
    ticking = true;
    // Routines started during this walk land past count and have already had their first run.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        // Index, not reference: a resumed routine may start others and grow the vector.
        if (routines[i].dead) {
            continue;
        }
        Component* owner = routines[i].owner.Get();
        if (!owner || !owner->gameObject().activeInHierarchy() ||
            owner->gameObject().IsBeingDestroyed()) {
            // Deactivation ends the routine for good; reactivating the object does not resume it.
            routines[i].dead = true;
            continue;
        }
        // A routine suspended in frame 10 is skipped in frame 10 and can resume from 11.
        if (routines[i].suspendedFrame >= frame) {
            continue;
        }
        auto& p = routines[i].handle.promise();
        // A hair of tolerance: game time is a sum of frame steps, the deadline one addition.
        if (now + kTimeEpsilon < p.resumeAt || (p.ready && !p.ready())) {
            continue;
        }
        // A copy, since Resume writes to its entry after the routine ran, when the vector may have
        // moved.
        Entry copy = routines[i];
        Resume(copy, frame);
        // Keeps a mark that StopFor set during the run.
        routines[i].dead = routines[i].dead || copy.dead;
        routines[i].suspendedFrame = copy.suspendedFrame;
    }
    const size_t delayedCount = delayed.size();
    for (size_t i = 0; i < delayedCount; ++i) {
        if (delayed[i].dead || now + kTimeEpsilon < delayed[i].due) {
            continue;
        }
        // Marked before the call, so fn can invoke the same name again and IsInvoking no longer
        // counts this one.
        delayed[i].dead = true;
        if (Component* owner = delayed[i].owner.Get();
            owner && !owner->gameObject().IsBeingDestroyed()) {
            // Moved out because fn may add delayed calls and reallocate the vector that held it.
            auto fn = std::move(delayed[i].fn);
            fn();
        }
    }
    ticking = false;
    Sweep();
    // Also drops calls not yet due whose owner is gone.
    std::erase_if(delayed, [](const Delayed& d) { return d.dead || !d.owner.Get(); });
}

}  // namespace engine
