// Each shortcut fills in a record (what, which channels, where to) and hands it to the
// current engine's manager; targets are stored by object id, never by pointer.
#include "engine/tween/tweens.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"

namespace engine::tween {
namespace {

// Any channel value works as "unused"; the mask decides what is written.
constexpr float kUnused = 0;

// Looked up on each call, so a shortcut reaches whichever engine is current. Callers must handle
// nullptr; the log line is already written here.
TweenManager* Manager(std::string_view what) {
    Engine* e = Engine::Current();
    if (!e) {
        Debug::LogError("Tween:: " + std::string(what) + " without a running engine is ignored.");
        return nullptr;
    }
    return &e->Tweens();
}

// Common last step of the shortcuts. Without an engine the record is dropped along with its
// callbacks, and the caller gets an empty handle.
Tween Start(std::string_view what, TweenRecord&& r) {
    TweenManager* m = Manager(what);
    if (!m) {
        return {};
    }
    for (int i = 0; i < 4; ++i) {
        // Warns once per tween, for masked channels alone. The bad value stays in the record until
        // Capture replaces it with the start value, which is not known yet at this point.
        if ((r.mask & (1 << i)) && !std::isfinite(r.to[i])) {
            Debug::LogWarning("Tween:: " + std::string(what) +
                              " end value is not a number; that channel keeps its value.");
            break;
        }
    }
    return m->Add(std::move(r));
}

// The target is the GameObject's id, as ResolveTarget expects for transform properties, while the
// key is the Transform's address, which Kill compares. A RectTransform passed in is keyed by its
// Transform base.
TweenRecord OnTransform(Transform& t, Property p, uint8_t mask, Channels to, float duration) {
    TweenRecord r;
    r.property = p;
    r.target = t.gameObject().Id();
    r.key = &t;
    r.mask = mask;
    r.to = to;
    r.duration = duration;
    return r;
}

// Here the id is the component's own, matching TargetIsComponent. The key is the address of the
// Component base, so the Kill overloads have to convert to that same base.
TweenRecord OnComponent(Component& c, Property p, uint8_t mask, Channels to, float duration) {
    TweenRecord r;
    r.property = p;
    r.target = c.Id();
    r.key = &c;
    r.mask = mask;
    r.to = to;
    r.duration = duration;
    return r;
}

// A record with jumps = 0 counts as no jump at all, so the count is raised to 1 to keep the arc. A
// height of 0 leaves the straight path to the end; a negative one is accepted and bends the arc
// downwards.
Tween StartJump(std::string_view what, TweenRecord&& r, float height, int jumps) {
    if (jumps < 1) {
        Debug::LogWarning("Tween:: " + std::string(what) + " jump count " + std::to_string(jumps) +
                          " treated as 1.");
        jumps = 1;
    }
    if (!std::isfinite(height)) {
        Debug::LogWarning("Tween:: " + std::string(what) +
                          " jump height is not a number, using 0.");
        height = 0;
    }
    r.jumpHeight = height;
    r.jumps = jumps;
    return Start(what, std::move(r));
}

Channels FromVec(Vec3 v) {
    return {v.x, v.y, v.z, kUnused};
}
Channels FromRgba(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}
// For values that live in channel 0; pair it with the mask kX.
Channels Single(float v) {
    return {v, kUnused, kUnused, kUnused};
}

}  // namespace

void Init() {
    if (TweenManager* m = Manager("Init")) {
        m->Init();
    }
}

void SetReducedMotion(bool on) {
    if (TweenManager* m = Manager("SetReducedMotion")) {
        m->SetReducedMotion(on);
    }
}

// Asks the engine directly instead of through Manager, so a query without an engine answers false
// and logs nothing.
bool ReducedMotion() {
    Engine* e = Engine::Current();
    return e != nullptr && e->Tweens().ReducedMotion();
}

Tween Move(Transform& t, Vec3 to, float duration) {
    return Start("Move", OnTransform(t, Property::Position, kXYZ, FromVec(to), duration));
}

// Masks x alone, so it can run beside a MoveY on the same transform. Both share the transform's
// key, so one Kill stops the two.
Tween MoveX(Transform& t, float to, float duration) {
    return Start("MoveX", OnTransform(t, Property::Position, kX, Single(to), duration));
}

// The value sits in slot 1 to match the bit of kY; Single would put it in the x slot, which this
// mask ignores.
Tween MoveY(Transform& t, float to, float duration) {
    return Start("MoveY",
                 OnTransform(t, Property::Position, kY, {kUnused, to, kUnused, kUnused}, duration));
}

Tween LocalMove(Transform& t, Vec3 to, float duration) {
    return Start("LocalMove", OnTransform(t, Property::LocalPosition, kXYZ, FromVec(to), duration));
}

Tween LocalMoveY(Transform& t, float to, float duration) {
    return Start("LocalMoveY", OnTransform(t, Property::LocalPosition, kY,
                                           {kUnused, to, kUnused, kUnused}, duration));
}

Tween Scale(Transform& t, Vec3 to, float duration) {
    return Start("Scale", OnTransform(t, Property::Scale, kXYZ, FromVec(to), duration));
}

Tween Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

// Channel 0 holds the angle about z, hence kX. The angle is interpolated as a plain number: from a
// start read as 350 to a target of 10 it turns back through 340 degrees, not on through 20.
Tween Rotate(Transform& t, float degreesZ, float duration) {
    return Start("Rotate", OnTransform(t, Property::Rotation, kX, Single(degreesZ), duration));
}

// The mask must include y, since the arc is added on top of the interpolated y.
Tween Jump(Transform& t, Vec3 end, float height, int jumps, float duration) {
    return StartJump("Jump", OnTransform(t, Property::Position, kXYZ, FromVec(end), duration),
                     height, jumps);
}

Tween LocalJump(Transform& t, Vec3 end, float height, int jumps, float duration) {
    return StartJump("LocalJump",
                     OnTransform(t, Property::LocalPosition, kXYZ, FromVec(end), duration), height,
                     jumps);
}

// Writes through the RectTransform's anchored position but is keyed like any other transform
// tween, so Kill on the rect stops moves and scales on it as well.
Tween AnchorPos(RectTransform& rect, Vec2 to, float duration) {
    return Start("AnchorPos", OnTransform(rect, Property::AnchorPos, kXY,
                                          {to.x, to.y, kUnused, kUnused}, duration));
}

Tween AnchorPosY(RectTransform& rect, float to, float duration) {
    return Start("AnchorPosY", OnTransform(rect, Property::AnchorPos, kY,
                                           {kUnused, to, kUnused, kUnused}, duration));
}

Tween JumpAnchorPos(RectTransform& rect, Vec2 end, float height, int jumps, float duration) {
    return StartJump(
        "JumpAnchorPos",
        OnTransform(rect, Property::AnchorPos, kXY, {end.x, end.y, kUnused, kUnused}, duration),
        height, jumps);
}

// Covers alpha too, so it competes with a Fade on the same renderer: both write alpha in each
// update, and the tween created later has the last word.
Tween Color(SpriteRenderer& renderer, Rgba to, float duration) {
    return Start("Color",
                 OnComponent(renderer, Property::SpriteColor, kAll, FromRgba(to), duration));
}

// Alpha is channel 3 of a colour, hence kW; red, green and blue are read back and written
// unchanged.
Tween Fade(SpriteRenderer& renderer, float alpha, float duration) {
    return Start("Fade", OnComponent(renderer, Property::SpriteColor, kW,
                                     {kUnused, kUnused, kUnused, alpha}, duration));
}

Tween Color(Graphic& graphic, Rgba to, float duration) {
    return Start("Color",
                 OnComponent(graphic, Property::GraphicColor, kAll, FromRgba(to), duration));
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Start("Fade", OnComponent(graphic, Property::GraphicColor, kW,
                                     {kUnused, kUnused, kUnused, alpha}, duration));
}

// A group's alpha is a single value in channel 0, so the mask is kX here and not kW as for the
// colours.
Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Start("Fade", OnComponent(group, Property::GroupAlpha, kX, Single(alpha), duration));
}

// The owner ties the tween to an object's life: once it is gone, neither function is called again.
// The getter runs before every write as well as at the start, because the write methods read the
// current value first, so it should be cheap.
Tween Float(Ref<GameObject> owner, const void* key, std::function<float()> get,
            std::function<void(float)> set, float to, float duration) {
    GameObject* obj = owner.Get();
    if (!obj || !get || !set) {
        Debug::LogWarning(obj ? "Tween:: Float needs both a getter and a setter; ignored."
                              : "Tween:: Float without a live owner object is ignored.");
        return {};
    }
    TweenRecord r;
    r.property = Property::Custom;
    r.target = obj->Id();
    // Without a key the owner's address is used and Kill(owner) finds the tween. With a key of its
    // own, it is found by that key and not by the owner.
    r.key = key ? key : obj;
    r.mask = kX;
    r.to = Single(to);
    r.duration = duration;
    r.get = std::move(get);
    r.set = std::move(set);
    return Start("Float", std::move(r));
}

Tween Volume(AudioSource& source, float to, float duration) {
    return Start("Volume", OnComponent(source, Property::Volume, kX, Single(to), duration));
}

// Counts as motion, so with reduced motion on the camera jumps to the new size on the first update
// after any delay; a Volume tween still plays.
Tween OrthoSize(Camera& camera, float to, float duration) {
    return Start("OrthoSize", OnComponent(camera, Property::OrthoSize, kX, Single(to), duration));
}

// The wait is held entirely in delayLeft, with duration 0 and one loop. In the update where the
// delay runs out, Advance reports the end at once and the callback fires. Kill(owner) drops the
// call silently, while Kill(owner, true) runs it early.
Tween DelayedCall(Ref<GameObject> owner, float delay, std::function<void()> callback) {
    GameObject* obj = owner.Get();
    if (!obj || !callback) {
        Debug::LogWarning(obj ? "Tween:: DelayedCall without a callback is ignored."
                              : "Tween:: DelayedCall without a live owner object is ignored.");
        return {};
    }
    TweenRecord r;
    r.property = Property::None;
    r.target = obj->Id();
    r.key = obj;
    r.delayLeft = delay;
    r.onComplete = std::move(callback);
    return Start("DelayedCall", std::move(r));
}

// A delay of 0 fires on the first update that reaches the tween; when called from inside an
// update, that is the following one. The handle is discarded, so the way to cancel it is Kill on
// the owner, which also stops everything else under that key.
void CallOnNextUpdate(GameObject& owner, std::function<void()> callback) {
    if (callback) {
        DelayedCall(Ref<GameObject>(&owner), 0, std::move(callback));
    }
}

// Matches the raw address against the stored keys, so it must be the very pointer that was used as
// the key. Returns 0 without a log line when no engine runs, which lets teardown code call it
// freely.
int Kill(const void* target, bool complete) {
    Engine* e = Engine::Current();
    return e ? e->Tweens().Kill(target, complete) : 0;
}

int Kill(Transform& t, bool complete) {
    return Kill(static_cast<const void*>(&t), complete);
}
// Converts to Transform* before void*, because OnTransform stored that base's address. If the base
// sits at another offset than the full object, the direct cast would match nothing.
int Kill(RectTransform& rect, bool complete) {
    return Kill(static_cast<const void*>(static_cast<Transform*>(&rect)), complete);
}
// The same rule for components: OnComponent stored the Component base, so this and the overloads
// below go through it first.
int Kill(SpriteRenderer& renderer, bool complete) {
    return Kill(static_cast<const void*>(static_cast<Component*>(&renderer)), complete);
}
int Kill(Graphic& graphic, bool complete) {
    return Kill(static_cast<const void*>(static_cast<Component*>(&graphic)), complete);
}
int Kill(CanvasGroup& group, bool complete) {
    return Kill(static_cast<const void*>(static_cast<Component*>(&group)), complete);
}
int Kill(AudioSource& source, bool complete) {
    return Kill(static_cast<const void*>(static_cast<Component*>(&source)), complete);
}
int Kill(Camera& camera, bool complete) {
    return Kill(static_cast<const void*>(static_cast<Component*>(&camera)), complete);
}
// Reaches delayed calls and Float tweens started without a key. Tweens on the object's transform
// or components have their own keys and keep running.
int Kill(GameObject& owner, bool complete) {
    return Kill(static_cast<const void*>(&owner), complete);
}

}  // namespace engine::tween
