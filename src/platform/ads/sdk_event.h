// SdkEvent<Args...>: the SDK's multicast callback list. Unlike engine::Event it is safe to add,
// remove and raise from different threads, because the SDK raises its events from its worker
// while the game subscribes on the main thread. Listeners run outside the lock, so one may
// add or remove listeners while it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace ads {

template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;

    uint64_t Add(Listener fn) {
        std::lock_guard lock(mutex);
        entries.push_back({++lastToken, std::move(fn)});
        return lastToken;
    }
    void Remove(uint64_t token) {
        std::lock_guard lock(mutex);
        std::erase_if(entries, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() {
        std::lock_guard lock(mutex);
        entries.clear();
    }
    void Invoke(Args... args) {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(mutex);
            snapshot = entries;
        }
        for (const Entry& e : snapshot) {
            if (e.fn) {
                e.fn(args...);
            }
        }
    }

private:
    struct Entry {
        uint64_t token;
        Listener fn;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
    uint64_t lastToken = 0;
};

}  // namespace ads
