// Transform: where an object sits relative to its parent. Positions are stored local; world
// values are derived on request by walking up the parents (hierarchies here are shallow).
#pragma once

#include "engine/affine.h"
#include "engine/math.h"
#include "engine/shown.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPos; }
    void SetLocalPosition(Vec3 p) {
        if (!(p == localPos)) {
            localPos = p;
            MarkMoved();
        }
    }
    Vec3 localScale() const { return scale; }
    void SetLocalScale(Vec3 s) {
        if (!(s == scale)) {
            scale = s;
            MarkMoved();
        }
    }
    float localRotation() const { return rotationDeg; }  // degrees about z
    void SetLocalRotation(float degrees);

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    // The turn's cosine and sine are kept from the last SetLocalRotation: the render list asks
    // every object for its matrix each frame, and almost none of them turn.
    Affine LocalMatrix() const {
        return {cosR * scale.x, sinR * scale.x, -sinR * scale.y, cosR * scale.y,
                localPos.x,     localPos.y,     localPos.z};
    }
    Affine WorldMatrix() const;

    virtual bool IsRect() const { return false; }

protected:
    // The object's matrix changed: its subtree draws elsewhere.
    void MarkMoved();

private:
    GameObject* owner;
    Vec3 localPos;
    Vec3 scale{1, 1, 1};
    float rotationDeg = 0;
    float cosR = 1;
    float sinR = 0;
};

}  // namespace engine
