/*
 * Derives world matrix, position and scale by walking up the owner's parents. Nothing is cached
 * beyond the local turn, so a moved parent needs no update pass. Setting a world position goes the
 * other way, through the parent's inverse matrix.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == rotationDeg) {
        return;
    }
    MarkMoved();
    rotationDeg = degrees;
    const Affine turn = Affine::FromTRS({0, 0, 0}, degrees, {1, 1, 1});
    cosR = turn.a;
    sinR = turn.b;
}

void Transform::MarkMoved() {
    owner->MarkPicture(true);
}

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const GameObject* p = owner->parent(); p; p = p->parent()) {
        // Each parent multiplies on the left, so a point goes through its own matrix first and the
        // root's last.
        m = p->transform().LocalMatrix() * m;
    }
    return m;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->WorldMatrix().Apply(localPos) : localPos;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->WorldMatrix().Inverse().Apply(world) : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = scale;
    for (const GameObject* p = owner->parent(); p; p = p->parent()) {
        const Vec3 ps = p->transform().localScale();
        // Multiplied per axis with rotation ignored: 2 under a parent of 3 gives 6.
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace engine
