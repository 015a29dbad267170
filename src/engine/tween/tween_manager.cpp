// The walk over live tweens. Completion runs in the update that reaches the end, never at
// creation; a tween whose target is gone dies without a callback.
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/debug.h"
#include "engine/object.h"

namespace engine::tween {
namespace {
constexpr float kDelayEpsilon = 1e-5f;
constexpr size_t kWarmPool = 64;
constexpr size_t kBucketsPerEntry = 8;
}  // namespace

void TweenManager::Init() {
    defaultEase = Ease::OutQuad;
    if (active.capacity() < kWarmPool) {
        active.reserve(kWarmPool);
        activeKeys.reserve(kWarmPool);
        freeSlots.reserve(kWarmPool);
    }
    if (keyBuckets.empty()) {
        keyBuckets.assign(kWarmPool * kBucketsPerEntry, 0);
    }
}

size_t TweenManager::Bucket(const void* key) const {
    // Fibonacci hashing of the address; the bucket count is a power of two.
    const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h >> 32) & (keyBuckets.size() - 1);
}

void TweenManager::CountKey(const void* key) {
    if (keyBuckets.size() < (active.size() + 1) * kBucketsPerEntry) {
        // Grown as the pool grows (never shrunk), then counted again from the live list.
        size_t size = std::max<size_t>(keyBuckets.size(), kWarmPool * kBucketsPerEntry);
        while (size < (active.size() + 1) * kBucketsPerEntry) {
            size *= 2;
        }
        keyBuckets.assign(size, 0);
        for (const void* k : activeKeys) {
            ++keyBuckets[Bucket(k)];
        }
    }
    ++keyBuckets[Bucket(key)];
}

Tween TweenManager::Add(TweenRecord&& proto) {
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(records.size());
        records.emplace_back();
        // Compaction pushes every freed slot back; room for all of them keeps it allocation-free.
        if (freeSlots.capacity() < records.size()) {
            freeSlots.reserve(records.size() * 2);
        }
    }
    TweenRecord& r = records[slot];
    const uint32_t generation = r.generation;
    r = std::move(proto);
    r.generation = generation;
    r.alive = true;
    r.started = false;
    r.elapsed = 0;
    r.cyclesDone = 0;
    r.ease = defaultEase;
    r.overshoot = kDefaultOvershoot;
    r.duration = SanitizeSeconds(r.duration, "duration");
    r.delayLeft = SanitizeSeconds(r.delayLeft, "delay");
    if (r.loops == 0 || r.loops < -1) {
        r.loops = 1;
    }
    CountKey(r.key);
    active.push_back(slot);
    activeKeys.push_back(r.key);
    ++liveCount;
    return Tween(slot, generation);
}

TweenRecord* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= records.size()) {
        return nullptr;
    }
    TweenRecord& r = records[index];
    return r.alive && r.generation == generation ? &r : nullptr;
}

void TweenManager::Update(float deltaSeconds) {
    if (updating) {
        Debug::LogWarning("Tween:: Update called from inside a tween update is ignored.");
        return;
    }
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0) {
        Debug::LogWarning("Tween:: frame step " + std::to_string(deltaSeconds) +
                          " is not a valid time, using 0.");
        deltaSeconds = 0;
    }
    updating = true;
    // A raised busy makes Compact return at once, so indices into active stay put while callbacks
    // kill tweens.
    ++busy;
    // Tweens started by callbacks during this walk are appended and wait for the next update.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = records[active[i]];
        // An earlier callback in this same walk may have retired the record, which stays listed
        // until Compact.
        if (r.alive) {
            Step(r, deltaSeconds);
        }
    }
    --busy;
    updating = false;
    Compact();
}

void TweenManager::Step(TweenRecord& r, float dt) {
    Object* obj = r.ResolveTarget();
    if (!obj) {
        Retire(r);
        return;
    }
    if (!r.started) {
        if (r.delayLeft > 0) {
            r.delayLeft -= dt;
            if (r.delayLeft > kDelayEpsilon) {
                return;
            }
            dt = r.delayLeft < 0 ? -r.delayLeft : 0;  // the rest of the frame after the delay
            r.delayLeft = 0;
        }
        r.Capture(obj);
        r.started = true;
    }
    if (reducedMotion && r.IsMotion()) {
        Settle(r, obj);
        return;
    }
    if (r.Advance(dt)) {
        Complete(r, obj);
        return;
    }
    r.WriteCurrent(obj);
    if (r.onUpdate) {
        r.onUpdate();
    }
}

// The order matters. The final value is written first, so callbacks see it; Retire comes before
// them, so the handle is already dead and a kill from inside can't complete the tween twice. The
// raised busy keeps Compact from releasing the callbacks while they run.
void TweenManager::Complete(TweenRecord& r, Object* obj) {
    r.WriteFinal(obj);
    Retire(r);
    ++busy;
    if (r.onUpdate) {
        r.onUpdate();
    }
    if (r.onComplete) {
        r.onComplete();
    }
    --busy;
}

void TweenManager::Settle(TweenRecord& r, Object* obj) {
    if (r.loops == -1) {
        r.WriteStart(obj);
        Retire(r);
        return;
    }
    Complete(r, obj);
}

void TweenManager::SetReducedMotion(bool on) {
    reducedMotion = on;
    if (!on) {
        return;
    }
    ++busy;
    // Motions started by completions run below are settled on their first update.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = records[active[i]];
        if (!r.alive || !r.started || !r.IsMotion()) {
            continue;
        }
        if (Object* obj = r.ResolveTarget()) {
            Settle(r, obj);
        } else {
            Retire(r);
        }
    }
    --busy;
    Compact();
}

void TweenManager::Retire(TweenRecord& r) {
    r.alive = false;
    // The new generation invalidates every handle to this tween. On wrapping from the largest
    // uint32_t to 0 it moves on to 1, because 0 marks a handle that never had a tween. The slot
    // itself is freed later, by Compact.
    if (++r.generation == 0) {
        r.generation = 1;
    }
    --liveCount;
    hasDead = true;
}

int TweenManager::Kill(const void* key, bool complete) {
    if (!key) {
        return 0;
    }
    if (keyBuckets.empty() || keyBuckets[Bucket(key)] == 0) {
        return 0;  // nothing running under this key
    }
    int killed = 0;
    ++busy;
    // Tweens started by completions run below are not part of this kill.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        if (activeKeys[i] != key) {
            continue;
        }
        TweenRecord& r = records[active[i]];
        if (!r.alive) {
            continue;
        }
        Object* obj = r.ResolveTarget();
        if (!obj) {
            Retire(r);  // its target is gone: it was dying anyway
            continue;
        }
        ++killed;
        if (complete) {
            if (!r.started) {
                r.Capture(obj);
                r.started = true;
            }
            Complete(r, obj);
        } else {
            Retire(r);
        }
    }
    --busy;
    Compact();
    return killed;
}

void TweenManager::KillOne(uint32_t index, uint32_t generation, bool complete) {
    TweenRecord* r = Find(index, generation);
    if (!r) {
        return;
    }
    Object* obj = r->ResolveTarget();
    if (!obj || !complete) {
        Retire(*r);
    } else {
        if (!r->started) {
            r->Capture(obj);
            r->started = true;
        }
        Complete(*r, obj);
    }
    Compact();
}

void TweenManager::Clear() {
    // Retire runs no callbacks, so active can't change under this loop. Inside an update, the walk
    // skips the records retired here.
    for (uint32_t slot : active) {
        if (records[slot].alive) {
            Retire(records[slot]);
        }
    }
    Compact();
}

void TweenManager::Compact() {
    if (busy > 0 || !hasDead) {
        return;
    }
    hasDead = false;
    ++busy;  // a callback's destructor may reach back into the manager
    size_t kept = 0;
    for (size_t i = 0; i < active.size(); ++i) {
        const uint32_t slot = active[i];
        if (records[slot].alive) {
            activeKeys[kept] = activeKeys[i];
            active[kept++] = slot;
        } else {
            --keyBuckets[Bucket(activeKeys[i])];
            records[slot].Release();
            freeSlots.push_back(slot);
        }
    }
    active.resize(kept);
    activeKeys.resize(kept);
    --busy;
}

}  // namespace engine::tween
