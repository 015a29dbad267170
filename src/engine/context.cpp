#include "engine/context.h"

#include <atomic>

namespace engine {
namespace {

// The head of the chain of live contexts; each one remembers the one before it.
std::atomic<Context*> current{nullptr};

}  // namespace

Context::Context() : previous(current.exchange(this)) {}

Context::~Context() {
    for (;;) {
        Owned last(nullptr, [](void*) {});
        {
            std::lock_guard lock(mutex);
            if (parts.empty()) {
                break;
            }
            last = std::move(parts.back().object);
            parts.pop_back();
        }
        // Outside the lock: a part's end may still reach the parts made before it.
        last.reset();
    }
    Unlink();
}

// Contexts may end in any order: the one that ends leaves the chain wherever it sits, and the
// newest of the rest stays (or becomes) current. Contexts are made and ended on one thread.
void Context::Unlink() {
    Context* head = current.load();
    if (head == this) {
        current.store(previous);
        return;
    }
    for (Context* newer = head; newer; newer = newer->previous) {
        if (newer->previous == this) {
            newer->previous = previous;
            return;
        }
    }
}

Context* Context::Current() {
    return current.load();
}

}  // namespace engine
