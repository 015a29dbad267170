// The part of 2D physics the game needs: colliders on objects and "every collider that
// contains this point", answered in the order the colliders were enabled.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Collider2D : public Component {
public:
    Collider2D() : Component(false) {}
    ~Collider2D() override;
    Vec2 offset;
    // Point in world space.
    bool OverlapPoint(Vec2 world) const;

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    bool ContainsLocal(Vec2 p) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(Vec2 p) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

protected:
    bool ContainsLocal(Vec2 p) const override;
};

class Physics2DWorld {
public:
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    std::vector<Collider2D*> OverlapPointAll(Vec2 world) const;

private:
    std::vector<Collider2D*> colliders;
};

class Physics2D {
public:
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
};

}  // namespace engine
