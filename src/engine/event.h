// Event<Args...>: a multicast callback list. Add returns a token for Remove; listeners may be
// added or removed while the event is being raised (added ones wait for the next raise,
// removed ones are skipped at once). A listener added with an owner is tied to it: it runs
// only while its owner lives and is dropped once the owner is gone, so no listener guards
// against a destroyed owner by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

using EventToken = uint64_t;

// A callback tied to `owner`: `step(owner, args...)` runs only while the owner lives, and is
// a no-op after. For one-shot callbacks (a tween's end, a window closing, a reply).
template <class Owner, class F>
auto Bound(Owner* owner, F step) {
    static_assert(std::is_base_of_v<Object, Owner>, "an owner is an engine object");
    return [id = static_cast<const Object*>(owner)->Id(), step = std::move(step)](auto&&... args) {
        if (Object* alive = ResolveObject(id)) {
            step(*static_cast<Owner*>(alive), std::forward<decltype(args)>(args)...);
        }
    };
}

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    EventToken Add(Listener fn) {
        const EventToken token = ++lastToken;
        entries.push_back({token, std::move(fn), {}, ObjectId{}, false});
        return token;
    }
    // `step(owner, args...)`, for as long as `owner` lives; dropped at the first raise after it
    // is gone. The token still removes it earlier.
    template <class Owner, class F>
    EventToken Add(Owner* owner, F step) {
        static_assert(std::is_base_of_v<Object, Owner>, "an owner is an engine object");
        const EventToken token = ++lastToken;
        OwnedListener owned = [step = std::move(step)](Object& alive, Args... args) {
            step(static_cast<Owner&>(alive), args...);
        };
        entries.push_back(
            {token, {}, std::move(owned), static_cast<const Object*>(owner)->Id(), false});
        return token;
    }
    bool Remove(EventToken token) {
        for (auto& e : entries) {
            if (e.token == token && !e.removed) {
                Drop(e);
                Compact();
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& e : entries) {
            e.removed = true;
        }
        removedCount = entries.size();
        Compact();
    }
    bool HasListeners() const { return entries.size() > removedCount; }
    size_t ListenerCount() const { return entries.size() - removedCount; }

    void Invoke(Args... args) {
        ++raising;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries[i].removed) {
                continue;
            }
            if (entries[i].owner.IsNone()) {
                if (entries[i].fn) {
                    // Copy: the listener may remove itself (or others) while running.
                    Listener fn = entries[i].fn;
                    fn(args...);
                }
                continue;
            }
            Object* owner = ResolveObject(entries[i].owner);
            if (owner == nullptr) {
                Drop(entries[i]);
                continue;
            }
            OwnedListener fn = entries[i].owned;
            fn(*owner, args...);
        }
        --raising;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    using OwnedListener = std::function<void(Object&, Args...)>;
    struct Entry {
        EventToken token;
        Listener fn;
        OwnedListener owned;
        ObjectId owner;  // none: a plain listener
        bool removed;
    };
    void Drop(Entry& e) {
        e.removed = true;
        ++removedCount;
    }
    void Compact() {
        if (raising == 0 && removedCount > 0) {
            std::erase_if(entries, [](const Entry& e) { return e.removed; });
            removedCount = 0;
        }
    }
    std::vector<Entry> entries;
    size_t removedCount = 0;
    int raising = 0;
    EventToken lastToken = 0;
};

}  // namespace engine
