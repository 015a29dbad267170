/*
 * Answers which enabled colliders contain a world point. A collider enters the current engine's
 * list when enabled and leaves it when disabled or destroyed; the list holds raw pointers it does
 * not own, so the destructor has to remove them too. A query walks the list in order, and each
 * collider moves the point into its own space, where its shape tests it.
 */
#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Collider2D::~Collider2D() {
    if (Engine* e = Engine::Current()) {
        e->Physics().Remove(this);
    }
}

void Collider2D::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->Physics().Add(this);
    }
}

void Collider2D::OnDisable() {
    if (Engine* e = Engine::Current()) {
        e->Physics().Remove(this);
    }
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    const Vec3 local = transform().WorldMatrix().Inverse().Apply({world.x, world.y, 0});
    return ContainsLocal({local.x - offset.x, local.y - offset.y});
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
    return p.x * p.x + p.y * p.y <= radius * radius;
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    bool inside = false;
    const size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i], b = points[j];
        // An edge counts when one end is above p.y and the other is not, so a.y and b.y differ and
        // the division is sound. An odd number of such edges to the right of p means inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

void Physics2DWorld::Add(Collider2D* c) {
    if (std::find(colliders.begin(), colliders.end(), c) == colliders.end()) {
        colliders.push_back(c);
    }
}

void Physics2DWorld::Remove(Collider2D* c) {
    std::erase(colliders, c);
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vec2 world) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders) {
        if (c->OverlapPoint(world)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
    Engine* e = Engine::Current();
    return e ? e->Physics().OverlapPointAll(world) : std::vector<Collider2D*>{};
}

}  // namespace engine
