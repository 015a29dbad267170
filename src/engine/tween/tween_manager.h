// TweenManager: the engine's pool of running tweens, updated once a frame with the game time
// step. Records are reused, never moved, and freed only between walks, so a callback may
// create or kill tweens (itself included) at any time; tweens created during an update join
// on the next one. No allocation per frame once the pool has grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace engine::tween {

class TweenManager {
public:
    // Restores the default settings (default ease OutQuad) and warms the pool; idempotent.
    void Init();
    void Update(float deltaSeconds);
    // Drops every tween without completing it.
    void Clear();

    // Starts a tween from a filled-in record (property, target, key, mask, end, duration).
    Tween Add(TweenRecord&& proto);
    // Kills every tween whose key is `key`; returns how many were killed.
    int Kill(const void* key, bool complete = false);
    void KillOne(uint32_t index, uint32_t generation, bool complete);

    // The live record of a handle, or nullptr.
    TweenRecord* Find(uint32_t index, uint32_t generation);
    size_t ActiveCount() const { return liveCount; }
    Ease DefaultEase() const { return defaultEase; }

    // Reduced motion (a player's option, kept through Init): a move, scale, jump or zoom does
    // not play but lands at its end on its first update, completing as ever; one that loops
    // forever rests at its start instead. Fades, colours, volumes and delays play as ever.
    // Switching it on settles the motions already playing the same way.
    void SetReducedMotion(bool on);
    bool ReducedMotion() const { return reducedMotion; }

private:
    void Step(TweenRecord& r, float dt);
    void Complete(TweenRecord& r, Object* obj);
    // Lands a motion that reduced motion does not play.
    void Settle(TweenRecord& r, Object* obj);
    void Retire(TweenRecord& r);
    // Frees dead records; only when no walk or callback is running.
    void Compact();
    // How many entries of `active` fall in each bucket of keys: a kill of a key whose bucket is
    // empty (a cell with nothing running, the usual case while hundreds of tiles animate) skips
    // the scan. Kept at least eight buckets an entry, so few kills scan.
    size_t Bucket(const void* key) const;
    void CountKey(const void* key);
    std::vector<uint32_t> keyBuckets;

    std::deque<TweenRecord> records;  // a deque keeps records in place as it grows
    std::vector<uint32_t> active;     // slots in creation order
    // Each active slot's key, parallel to active: Kill scans these few bytes instead of every
    // record (a level load kills the tweens of hundreds of cells, most of which have none).
    std::vector<const void*> activeKeys;
    std::vector<uint32_t> freeSlots;
    size_t liveCount = 0;
    int busy = 0;  // depth of walks and callbacks in progress
    bool updating = false;
    bool hasDead = false;
    Ease defaultEase = Ease::OutQuad;
    bool reducedMotion = false;
};

}  // namespace engine::tween
