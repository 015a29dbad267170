// Camera: an orthographic view. The view is `orthographicSize` world units from its centre to
// the top edge; its width follows the screen's aspect. Screen space is pixels with the origin
// at the bottom-left, y up; viewport space is 0 ... 1 across the screen.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Camera : public Component {
public:
    Camera() : Component(false) {}

    float orthographicSize = 5;
    Rgba backgroundColor{0.1f, 0.1f, 0.1f, 1};

    // The first enabled camera in the loaded objects.
    static Camera* main();

    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    int pixelWidth() const;
    int pixelHeight() const;
};

}  // namespace engine
