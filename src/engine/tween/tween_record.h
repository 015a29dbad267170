// TweenRecord: one pooled tween — what it animates, its timing, its callbacks. The target is
// held by object id only and resolved on every use, so a record never reaches a destroyed
// object; a target that is gone (or queued for destruction) reads as none.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/object_id.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace engine::tween {

// The animated property; decides how the target id resolves and which channels are read.
enum class Property : uint8_t {
    None,           // a delayed call: the owner object only keeps it alive
    Position,       // world position of the GameObject's transform (x, y, z)
    LocalPosition,  // local position (x, y, z)
    Scale,          // local scale (x, y, z)
    Rotation,       // local rotation about z, degrees (channel 0)
    AnchorPos,      // anchored position of a RectTransform (x, y)
    SpriteColor,    // SpriteRenderer colour (r, g, b, a); the target is the component
    GraphicColor,   // Graphic colour (r, g, b, a); the target is the component
    GroupAlpha,     // CanvasGroup alpha (channel 0); the target is the component
    Volume,         // AudioSource volume (channel 0); the target is the component
    OrthoSize,      // Camera orthographic size (channel 0); the target is the component
    Custom,         // getter and setter (channel 0); the target is the owner GameObject
};

using Channels = std::array<float, 4>;

// Bit per written channel.
inline constexpr uint8_t kX = 1, kY = 2, kZ = 4, kW = 8;
inline constexpr uint8_t kXY = kX | kY, kXYZ = kX | kY | kZ, kAll = kX | kY | kZ | kW;

// Times from callers: NaN, infinite or negative values become 0 with a log line.
float SanitizeSeconds(float seconds, std::string_view what);

struct TweenRecord {
    // What it animates.
    Property property = Property::None;
    ObjectId target;
    const void* key = nullptr;  // what Kill(target) matches
    uint8_t mask = 0;
    Channels from{};
    Channels to{};
    float jumpHeight = 0;
    int jumps = 0;  // 0: not a jump
    std::function<float()> get;
    std::function<void(float)> set;

    // Timing.
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float duration = 0;
    float delayLeft = 0;
    float elapsed = 0;  // within the current cycle
    int loops = 1;      // -1: endless
    LoopType loopType = LoopType::Restart;
    int64_t cyclesDone = 0;

    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Pool bookkeeping.
    uint32_t generation = 1;
    bool alive = false;
    bool started = false;

    // The target object, or nullptr when it is gone or queued for destruction.
    Object* ResolveTarget() const;
    // Reads the start value (when the delay has ended).
    void Capture(Object* obj);
    // Adds `dt` and rolls over finished cycles; true once the last cycle has ended.
    bool Advance(float dt);
    // Writes the value for the current point of the current cycle.
    void WriteCurrent(Object* obj);
    // Writes the exact end value of the whole tween.
    void WriteFinal(Object* obj);
    // Writes the start value read by Capture.
    void WriteStart(Object* obj);
    // It moves, scales, jumps or zooms its target (rather than fading or recolouring it).
    bool IsMotion() const;
    // Drops the callbacks and the target so a reused slot starts clean.
    void Release();
};

}  // namespace engine::tween
