// Camera: an orthographic view. The view is `orthographicSize` world units from its centre to
// the top edge; its width follows the aspect of the part of the screen it fills, which is the
// screen inside the safe-area insets (the whole screen where there are none). Screen space is
// pixels with the origin at the bottom-left, y up; viewport space is 0 ... 1 across that part.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect_transform.h"

namespace engine {

class Camera : public Component {
public:
    Camera() : Component(false) {}

    Shown<float> orthographicSize = 5.0f;
    Shown<Rgba> backgroundColor{Rgba{0.1f, 0.1f, 0.1f, 1}};

    // The first enabled camera in the loaded objects.
    static Camera* main();

    float aspect() const;
    // The part of the screen the view fills, in screen pixels.
    Rect pixelRect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    int pixelWidth() const;
    int pixelHeight() const;
};

}  // namespace engine
