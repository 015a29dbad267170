// The handle resolves its record through the current engine on every call, so it never keeps
// a pointer into the pool across frames.
#include "engine/tween/tween.h"

#include <cmath>
#include <string>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"

namespace engine::tween {

// The index alone is not enough, because slots are reused: Find also compares the generation, so a
// handle to an ended tween yields nullptr even when a new tween occupies its slot.
TweenRecord* Tween::Record() const {
    if (generation == 0) {
        return nullptr;
    }
    Engine* e = Engine::Current();
    return e ? e->Tweens().Find(index, generation) : nullptr;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (TweenRecord* r = Record()) {
        if (!IsKnownEase(ease)) {
            Debug::LogWarning("Tween:: unknown ease " + std::to_string(static_cast<int>(ease)) +
                              ", keeping the current one.");
            // Only the ease falls back to the current one; the overshoot passed along is still
            // applied below. The setters return a copy of the handle, so calls can be chained on a
            // dead one too.
            ease = r->ease;
        }
        if (!std::isfinite(overshoot)) {
            Debug::LogWarning("Tween:: overshoot is not a number, using the default.");
            overshoot = kDefaultOvershoot;
        }
        r->ease = ease;
        r->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenRecord* r = Record()) {
        // Step counts the delay down only before the start, so a later change would have no
        // effect.
        if (r->started) {
            Debug::LogWarning("Tween:: SetDelay after the tween started is ignored.");
            return *this;
        }
        r->delayLeft = SanitizeSeconds(seconds, "delay");
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenRecord* r = Record()) {
        if (loops < -1) {
            Debug::LogWarning("Tween:: loop count " + std::to_string(loops) +
                              " treated as endless.");
            loops = -1;
        }
        if (type != LoopType::Restart && type != LoopType::Yoyo) {
            Debug::LogWarning("Tween:: unknown loop type, using Restart.");
            type = LoopType::Restart;
        }
        // Zero would count as finished at once, so it is stored as one cycle; -1 passes through as
        // endless.
        r->loops = loops == 0 ? 1 : loops;
        r->loopType = type;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) {
        // There is one slot for each kind of callback, so a second call replaces the first.
        r->onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) {
        r->onUpdate = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) const {
    if (Record()) {
        // A record was just found, which implies that an engine is current, so the pointer needs
        // no second check.
        Engine::Current()->Tweens().KillOne(index, generation, complete);
    }
}

bool Tween::IsActive() const {
    return Record() != nullptr;
}

}  // namespace engine::tween
