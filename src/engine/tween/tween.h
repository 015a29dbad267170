// Tween: the handle the shortcuts return. A small value holding a weak id into the engine's
// tween manager, so it may be kept after its tween ended: every call on a dead handle (or with
// no engine running) does nothing and IsActive() reads false.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // every cycle starts again from the start value
    Yoyo,     // every other cycle plays backwards
};

struct TweenRecord;

class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    // Only before the tween has started; the start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    // `loops` cycles in all; -1 repeats forever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween OnComplete(std::function<void()> callback) const;
    // Runs after every update that moved the value.
    Tween OnUpdate(std::function<void()> callback) const;

    // Without `complete` the value stays where it is and the completion never runs; with it
    // the value jumps to its end and the completion runs at once.
    void Kill(bool complete = false) const;
    bool IsActive() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(uint32_t slot, uint32_t gen) : index(slot), generation(gen) {}
    TweenRecord* Record() const;

    uint32_t index = 0;
    uint32_t generation = 0;  // 0: never a live tween
};

}  // namespace engine::tween
