// Event<Args...>: a multicast callback list. Add returns a token for Remove; listeners may be
// added or removed while the event is being raised (added ones wait for the next raise,
// removed ones are skipped at once).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    EventToken Add(Listener fn) {
        const EventToken token = ++lastToken;
        entries.push_back({token, std::move(fn), false});
        return token;
    }
    bool Remove(EventToken token) {
        for (auto& e : entries) {
            if (e.token == token && !e.removed) {
                e.removed = true;
                ++removedCount;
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
            if (!entries[i].removed && entries[i].fn) {
                // Copy: the listener may remove itself (or others) while running.
                Listener fn = entries[i].fn;
                fn(args...);
            }
        }
        --raising;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        EventToken token;
        Listener fn;
        bool removed;
    };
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
