// CameraFrame: what the board and the grid need of the play camera: frame a level and tell
// which world points the view's corners show. The camera controller above is one; whoever
// builds a grid or a board hands it a CameraFrameSource that finds the current one.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/math.h"

class CameraFrame : public engine::Component {
public:
    // Orthographic size; the frame may keep a minimum.
    virtual void UpdateSize(float value) = 0;
    // Centres the view on (pos.x, pos.y).
    virtual void UpdatePosition(engine::Vec3 pos) = 0;
    // The world position of a viewport point (0 ... 1 across the view, z the distance).
    virtual engine::Vec3 GetViewportPosition(engine::Vec3 viewportPoint) const = 0;
    // The world corners of all that shows, lower left and upper right: the view's by default;
    // a camera whose view leaves insets of the screen shows the world on under them too.
    virtual void ShownCorners(engine::Vec3& lowerLeft, engine::Vec3& upperRight) const {
        lowerLeft = GetViewportPosition({0, 0, 0});
        upperRight = GetViewportPosition({1, 1, 0});
    }

protected:
    using engine::Component::Component;
};

// Finds the camera of the scene on screen at the moment of asking; none when there is none.
using CameraFrameSource = std::function<CameraFrame*()>;
