// Reading and writing the animated channels, cycle timing and the jump arc. Only masked
// channels are written, so a tween on y alone leaves x and z free for other tweens.
#include "engine/tween/tween_record.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/sprite_renderer.h"

namespace engine::tween {
namespace {

// Game time is a sum of frame steps; a hair of tolerance keeps 18 frames of 1/60 s at 0.3 s.
constexpr float kTimeEpsilon = 1e-5f;

// Tells ResolveTarget which cast fits the id: these five records carry the component's own id, set
// by OnComponent, while the rest carry a GameObject's. A new property that targets a component
// must be listed here, or its object would be cast to the wrong type.
bool TargetIsComponent(Property p) {
    switch (p) {
        case Property::SpriteColor:
        case Property::GraphicColor:
        case Property::GroupAlpha:
        case Property::Volume:
        case Property::OrthoSize:
            return true;
        default:
            return false;
    }
}

Channels FromVec(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
Channels FromRgba(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

// Returns the property's whole value, whatever the mask, so the write methods can use it as a base
// and replace just the masked channels. The casts are unchecked and rely on property and target
// having been set together.
Channels Read(const TweenRecord& r, Object* obj) {
    switch (r.property) {
        case Property::Position:
            return FromVec(static_cast<GameObject*>(obj)->transform().position());
        case Property::LocalPosition:
            return FromVec(static_cast<GameObject*>(obj)->transform().localPosition());
        case Property::Scale:
            return FromVec(static_cast<GameObject*>(obj)->transform().localScale());
        case Property::Rotation:
            return {static_cast<GameObject*>(obj)->transform().localRotation(), 0, 0, 0};
        case Property::AnchorPos:
            // A GameObject without a RectTransform reads as zeros here and is skipped in Write, so
            // such a tween still runs its time and completes.
            if (RectTransform* rt = static_cast<GameObject*>(obj)->rectTransform()) {
                const Vec2 p = rt->anchoredPosition();
                return {p.x, p.y, 0, 0};
            }
            return {};
        case Property::SpriteColor:
            return FromRgba(static_cast<SpriteRenderer*>(obj)->color);
        case Property::GraphicColor:
            return FromRgba(static_cast<Graphic*>(obj)->color);
        case Property::GroupAlpha:
            return {static_cast<CanvasGroup*>(obj)->alpha, 0, 0, 0};
        case Property::Volume:
            return {static_cast<AudioSource*>(obj)->volume(), 0, 0, 0};
        case Property::OrthoSize:
            return {static_cast<Camera*>(obj)->orthographicSize, 0, 0, 0};
        case Property::Custom:
            return {r.get ? r.get() : 0.0f, 0, 0, 0};
        case Property::None:
            break;
    }
    return {};
}

// Takes a full set of channels because the setters replace the whole value. Callers must start
// from Read, or unmasked channels would be overwritten with zeros.
void Write(const TweenRecord& r, Object* obj, const Channels& v) {
    switch (r.property) {
        case Property::Position:
            static_cast<GameObject*>(obj)->transform().SetPosition({v[0], v[1], v[2]});
            break;
        case Property::LocalPosition:
            static_cast<GameObject*>(obj)->transform().SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Property::Scale:
            static_cast<GameObject*>(obj)->transform().SetLocalScale({v[0], v[1], v[2]});
            break;
        case Property::Rotation:
            static_cast<GameObject*>(obj)->transform().SetLocalRotation(v[0]);
            break;
        case Property::AnchorPos:
            if (RectTransform* rt = static_cast<GameObject*>(obj)->rectTransform()) {
                rt->SetAnchoredPosition({v[0], v[1]});
            }
            break;
        case Property::SpriteColor:
            static_cast<SpriteRenderer*>(obj)->color = {v[0], v[1], v[2], v[3]};
            break;
        case Property::GraphicColor:
            static_cast<Graphic*>(obj)->color = {v[0], v[1], v[2], v[3]};
            break;
        case Property::GroupAlpha:
            static_cast<CanvasGroup*>(obj)->alpha = v[0];
            break;
        case Property::Volume:
            static_cast<AudioSource*>(obj)->SetVolume(v[0]);
            break;
        case Property::OrthoSize:
            static_cast<Camera*>(obj)->orthographicSize = v[0];
            break;
        case Property::Custom:
            if (r.set) {
                r.set(v[0]);
            }
            break;
        case Property::None:
            break;
    }
}

// Rise above the straight path: one parabola per jump over the eased progress, 0 at every
// landing, so the last landing is exactly the end position.
float JumpOffset(float height, int jumps, float p) {
    // With 2 jumps, p = 0.25 gives f = 0.5, the top of the first arc; p = 0.5 gives f = 1, which
    // the floor below turns into 0, a landing; p = 0.75 is the second top.
    float f = p * static_cast<float>(jumps);
    // At p = 1 with 2 jumps, f becomes 2 - 1 = 1 and the offset is 0. At p = 1.1 it is 1.2, so the
    // offset is -0.96 of the height, a dip below the path instead of a new hop.
    if (p >= 1) {
        f -= static_cast<float>(jumps - 1);  // an overshooting ease continues the last arc
    } else if (p > 0) {
        f -= std::floor(f);
    }
    // The factor 4 scales the peak of f * (1 - f), which is 0.25 at f = 0.5, to exactly the
    // height.
    return height * 4 * f * (1 - f);
}

}  // namespace

// Zero is accepted without a log line: as a delay it means no wait, as a duration it means one
// cycle per update.
float SanitizeSeconds(float seconds, std::string_view what) {
    if (std::isfinite(seconds) && seconds >= 0) {
        return seconds;
    }
    Debug::LogWarning("Tween:: " + std::string(what) + " " + std::to_string(seconds) +
                      " is not a valid time, using 0.");
    return 0;
}

Object* TweenRecord::ResolveTarget() const {
    Object* obj = ResolveObject(target);
    if (!obj) {
        return nullptr;
    }
    // Destruction is flagged on the GameObject, so a component is judged by its owner.
    const GameObject& owner = TargetIsComponent(property)
                                  ? static_cast<Component*>(obj)->gameObject()
                                  : *static_cast<GameObject*>(obj);
    return owner.IsBeingDestroyed() ? nullptr : obj;
}

// Must run before any of the write methods, since they use from. Step calls it once the delay is
// over; a completing kill calls it for a tween that has not started.
void TweenRecord::Capture(Object* obj) {
    if (property == Property::None) {
        return;
    }
    from = Read(*this, obj);
    for (int i = 0; i < 4; ++i) {
        if (!(mask & (1 << i))) {
            continue;
        }
        // Bad numbers never spread: a missing end keeps the channel still, a broken start
        // snaps to the end.
        if (!std::isfinite(to[i])) {
            to[i] = from[i];
        }
        // Checked after the end value, so it can borrow a repaired one. With from not a number and
        // to = 5 both become 5, and the tween holds 5 for its whole length.
        if (!std::isfinite(from[i])) {
            Debug::LogWarning("Tween:: the start value is not a number; starting at the end.");
            from[i] = to[i];
        }
    }
}

bool TweenRecord::Advance(float dt) {
    if (duration <= 0) {
        // One cycle per update, so an endless zero-length loop cannot spin.
        ++cyclesDone;
        elapsed = 0;
        // An endless tween has loops = -1 and so never reports its end here; one with loops = 3
        // ends on its third update.
        return loops >= 0 && cyclesDone >= loops;
    }
    elapsed += dt;
    if (elapsed + kTimeEpsilon < duration) {
        return false;
    }
    // One long step may cover several cycles. With duration 0.5 and elapsed 1.2, finished is 2:
    // loops = 2 ends the tween, while loops = 3 continues with cyclesDone = 2 and elapsed = 0.2.
    const double finished = std::floor((static_cast<double>(elapsed) + kTimeEpsilon) / duration);
    if (loops >= 0 && static_cast<double>(cyclesDone) + finished >= loops) {
        cyclesDone = loops;
        return true;
    }
    // The cap keeps the cast within int64_t when a huge step meets a tiny duration; converting an
    // out-of-range double is undefined.
    cyclesDone += static_cast<int64_t>(std::min(finished, 1e9));
    // The tolerance can count a cycle as finished slightly early, which would leave a small
    // negative remainder; max turns that into 0.
    elapsed = static_cast<float>(
        std::max(0.0, static_cast<double>(elapsed) - finished * static_cast<double>(duration)));
    // Rounding back to float may reach the full duration again. Restarting the cycle keeps u in
    // WriteCurrent below 1.
    if (elapsed >= duration) {
        elapsed = 0;
    }
    return false;
}

void TweenRecord::WriteCurrent(Object* obj) {
    if (property == Property::None) {
        return;
    }
    // A zero-length cycle has no middle, so it shows its end point.
    float u = duration > 0 ? elapsed / duration : 1.0f;
    // Odd cycles run backwards: u = 0.25 becomes 0.75. Mirroring before the ease makes the way
    // back retrace the same curve.
    if (loopType == LoopType::Yoyo && cyclesDone % 2 == 1) {
        u = 1 - u;
    }
    const float p = Evaluate(ease, u, overshoot);
    // Read afresh on each write, so changes other tweens made to the unmasked channels survive.
    Channels v = Read(*this, obj);
    for (int i = 0; i < 4; ++i) {
        if (mask & (1 << i)) {
            v[i] = Lerp(from[i], to[i], p);
        }
    }
    // Relies on y being masked, as the jump shortcuts do: y was just interpolated, so the offset
    // is applied once. On an unmasked y it would add to last frame's result and pile up.
    if (jumps > 0) {
        v[1] += JumpOffset(jumpHeight, jumps, p);
    }
    Write(*this, obj, v);
}

void TweenRecord::WriteFinal(Object* obj) {
    if (property == Property::None) {
        return;
    }
    // A yoyo with 2 loops goes out and back, so it ends on from; with 3 it ends on to. An endless
    // one completed by a kill also lands on to.
    const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    const Channels& end = backAtStart ? from : to;
    Channels v = Read(*this, obj);
    for (int i = 0; i < 4; ++i) {
        if (mask & (1 << i)) {
            v[i] = end[i];
        }
    }
    Write(*this, obj, v);
}

// Used when reduced motion settles an endless loop. The caller must have run Capture, otherwise
// from still holds its defaults.
void TweenRecord::WriteStart(Object* obj) {
    if (property == Property::None) {
        return;
    }
    Channels v = Read(*this, obj);
    for (int i = 0; i < 4; ++i) {
        if (mask & (1 << i)) {
            v[i] = from[i];
        }
    }
    Write(*this, obj, v);
}

bool TweenRecord::IsMotion() const {
    // The spinner's turn stays: it is the only sign that something is being waited for.
    static constexpr std::array<bool, 12> kMoves{
        false,  // None
        true,   // Position
        true,   // LocalPosition
        true,   // Scale
        false,  // Rotation
        true,   // AnchorPos
        false,  // SpriteColor
        false,  // GraphicColor
        false,  // GroupAlpha
        false,  // Volume
        true,   // OrthoSize
        false,  // Custom
    };
    // The table is indexed by the enum's value, so its rows must follow the enum's order and
    // Custom must stay the last property for this check to cover them all.
    static_assert(kMoves.size() == static_cast<size_t>(Property::Custom) + 1);
    return jumps > 0 || kMoves[static_cast<size_t>(property)];
}

// Leaves generation alone, as Retire has already advanced it and old handles must keep failing to
// match. Clearing the functions destroys what they captured, which may run other code; Compact
// offers the slot for reuse after this returns.
void TweenRecord::Release() {
    property = Property::None;
    target = {};
    key = nullptr;
    get = nullptr;
    set = nullptr;
    onComplete = nullptr;
    onUpdate = nullptr;
}

}  // namespace engine::tween
