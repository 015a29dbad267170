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
    if (Component* c = e->CachedInstance(key); c && c->isActiveAndEnabled()) {
        return static_cast<Camera*>(c);
    }
    Camera* found = e->FindExactObjectOfType<Camera>();
    if (found) {
        e->CacheInstance(key, found);
    }
    return found;
}

int Camera::pixelWidth() const {
    Engine* e = Engine::Current();
    return e ? e->screenWidth : 1;
}
int Camera::pixelHeight() const {
    Engine* e = Engine::Current();
    return e ? e->screenHeight : 1;
}

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Vec3 c = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    return {c.x + (v.x * 2 - 1) * halfW, c.y + (v.y * 2 - 1) * halfH, v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    const Vec3 c = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    if (halfH == 0 || halfW == 0) {
        return {0.5f, 0.5f, w.z};
    }
    return {((w.x - c.x) / halfW + 1) / 2, ((w.y - c.y) / halfH + 1) / 2, w.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ViewportToWorldPoint(
        {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    const Vec3 v = WorldToViewportPoint(w);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

}  // namespace engine
