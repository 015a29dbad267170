/*
 * Converts between world, viewport and screen space for an orthographic view and finds the camera
 * in use. Screen conversions go through viewport space, and both directions share pixelRect, which
 * follows the engine's safe rectangle. Positions are relative to the camera's transform, while z
 * passes through unchanged.
 */
#include "engine/camera.h"

#include <typeindex>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::Current();
    if (!e) {
        return nullptr;
    }
    // Cached like a single object: looked up again only once the camera is gone.
    const std::type_index key(typeid(Camera));
    // A cached camera that has been disabled is passed over, and the search below may replace it.
    if (Component* c = e->CachedInstance(key); c && c->isActiveAndEnabled()) {
        return static_cast<Camera*>(c);
    }
    Camera* found = e->FindExactObjectOfType<Camera>();
    if (found) {
        e->CacheInstance(key, found);
    }
    return found;
}

Rect Camera::pixelRect() const {
    Engine* e = Engine::Current();
    return e ? e->SafeRect() : Rect{0, 0, 1, 1};
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Vec3 c = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    // Viewport 0 ... 1 becomes -1 ... 1 around the centre: with size 5 and aspect 0.5, x = 1 lies
    // 2.5 units right of it.
    return {c.x + (v.x * 2 - 1) * halfW, c.y + (v.y * 2 - 1) * halfH, v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    const Vec3 c = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    // A view without extent would divide by zero, so every point maps to the centre.
    if (halfH == 0 || halfW == 0) {
        return {0.5f, 0.5f, w.z};
    }
    return {((w.x - c.x) / halfW + 1) / 2, ((w.y - c.y) / halfH + 1) / 2, w.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const Rect r = pixelRect();
    return ViewportToWorldPoint({(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    const Rect r = pixelRect();
    const Vec3 v = WorldToViewportPoint(w);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

}  // namespace engine
