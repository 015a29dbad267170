// CameraController: frames the board on the scene's main camera, converts viewport points to
// world points through the camera on its own object, and plays the camera's part of the
// clear. The board never gets a view smaller than the play screen's minimum size.
#pragma once

#include <functional>

#include "core/grid/camera_frame.h"
#include "engine/math.h"
#include "engine/single_instance.h"

class CameraController : public CameraFrame, public engine::SingleInstance<CameraController> {
public:
    CameraController() : CameraFrame(false) {}

    // Orthographic size = the larger of `value` and the minimum size, grown on a screen
    // narrower than the reference so the view keeps the reference width.
    void UpdateSize(float value) override;
    // The camera moves to (pos.x, pos.y - offset, its own z): the board sits above the middle.
    void UpdatePosition(engine::Vec3 pos) override;
    // Zooms out by 2 over 2 seconds (InBack, overshoot 5: a dip first), then runs the callback.
    // A new call stops a running zoom; the stopped zoom's callback never runs.
    void ClearEvent(std::function<void()> doneCallback = {});
    // The world position of a viewport point (0 ... 1 across the view, z the distance).
    engine::Vec3 GetViewportPosition(engine::Vec3 viewportPoint) const override;
    // The whole screen's corners, the safe area's insets included.
    void ShownCorners(engine::Vec3& lowerLeft, engine::Vec3& upperRight) const override;
};
