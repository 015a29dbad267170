// SpawnPoint: a marker on the screen-space interface where one tile group starts a level.
// Its position is read as a screen position and turned into a world position through the
// main camera, so the point keeps its place on the screen whatever the camera frames.
#pragma once

#include "core/board/vertical_direction.h"
#include "engine/component.h"
#include "engine/math.h"

class SpawnPoint : public engine::Component {
public:
    SpawnPoint() : engine::Component(false) {}

    VerticalDirection direction = VerticalDirection::Top;

    bool IsUsed() const { return isUsed; }
    void SetIsUsed(bool value) { isUsed = value; }

    // Names the object "SpawnPoint_{direction}_{index + 1}" and frees the point.
    void Initialize(int index);
    // The point's screen position (its pivot, in pixels) seen through the main camera.
    engine::Vec3 GetWorldPos() const;
    engine::Vec2 GetScreenPos() const;

private:
    bool isUsed = false;
};
