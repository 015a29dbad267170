// Shortcuts that start a tween on the current engine's tween manager. Each returns a handle;
// the animated object or component is the key for Kill. Transform tweens are keyed by the
// transform, colour and alpha tweens by their component. Without a running engine, or with a
// bad target, a shortcut logs and returns a dead handle.
#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace engine::tween {

// Restores the library's default settings (default ease OutQuad); safe to call again.
void Init();
// Reduced motion on the current engine (see TweenManager::SetReducedMotion).
void SetReducedMotion(bool on);
bool ReducedMotion();

// Transform: world position, local position, local scale, local rotation about z.
Tween Move(Transform& t, Vec3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vec3 to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween Scale(Transform& t, Vec3 to, float duration);
Tween Scale(Transform& t, float uniform, float duration);
Tween Rotate(Transform& t, float degreesZ, float duration);
// `jumps` hops of `height` (upwards) on the way to `end`, landing exactly on it.
Tween Jump(Transform& t, Vec3 end, float height, int jumps, float duration);
Tween LocalJump(Transform& t, Vec3 end, float height, int jumps, float duration);

// RectTransform anchored position.
Tween AnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween AnchorPosY(RectTransform& rect, float to, float duration);
Tween JumpAnchorPos(RectTransform& rect, Vec2 end, float height, int jumps, float duration);

// Colours and alpha.
Tween Color(SpriteRenderer& renderer, Rgba to, float duration);
Tween Fade(SpriteRenderer& renderer, float alpha, float duration);
Tween Color(Graphic& graphic, Rgba to, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);

// Any float reached through a getter and a setter; `owner` keeps it alive, `key` is what Kill
// matches (the owner object when null).
Tween Float(Ref<GameObject> owner, const void* key, std::function<float()> get,
            std::function<void(float)> set, float to, float duration);
Tween Volume(AudioSource& source, float to, float duration);
Tween OrthoSize(Camera& camera, float to, float duration);

// Runs `callback` after `delay` seconds of game time unless `owner` is gone by then. Keyed by
// the owner object.
Tween DelayedCall(Ref<GameObject> owner, float delay, std::function<void()> callback);
// Runs `callback` on the next update unless `owner` is gone by then, as a widget's done-callback
// runs when there was nothing to animate; an empty callback is nothing to run.
void CallOnNextUpdate(GameObject& owner, std::function<void()> callback);

// Kills every tween of the target; returns how many. Without `complete` values stay where
// they are and no completion runs; with it each jumps to its end and completes at once.
int Kill(const void* target, bool complete = false);
int Kill(Transform& t, bool complete = false);
int Kill(RectTransform& rect, bool complete = false);
int Kill(SpriteRenderer& renderer, bool complete = false);
int Kill(Graphic& graphic, bool complete = false);
int Kill(CanvasGroup& group, bool complete = false);
int Kill(AudioSource& source, bool complete = false);
int Kill(Camera& camera, bool complete = false);
int Kill(GameObject& owner, bool complete = false);

}  // namespace engine::tween
