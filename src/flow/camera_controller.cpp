// CameraController: the board's framing and the clear zoom on the main camera.
#include "flow/camera_controller.h"

#include "engine/engine.h"

#include <algorithm>

#include "core/level/play_screen.h"
#include "core/level/usable_cells.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

namespace {

// Added to the orthographic size, so a view of half height 5 ends at 7.
constexpr float kClearZoom = 2.0f;
constexpr float kClearZoomSeconds = 2.0f;
constexpr float kClearZoomOvershoot = 5.0f;

}  // namespace

// The minimum is applied before the screen's shape, so a narrow screen grows from the minimum size
// too.
void CameraController::UpdateSize(float value) {
    if (engine::Camera* cam = engine::Camera::main()) {
        // Framed as the level tool proves the level: the same view on every screen shape.
        cam->orthographicSize =
            ShownHalfHeight(std::max(value, play_screen::kCameraMinSize), cam->aspect());
    }
}

void CameraController::UpdatePosition(engine::Vec3 pos) {
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Transform& t = cam->transform();
        // Lowering the camera by the offset lifts the board on the screen; the camera keeps its
        // own z, so pos.z is not used.
        t.SetPosition({pos.x, pos.y - play_screen::kCameraYOffset, t.position().z});
    }
}

void CameraController::ClearEvent(std::function<void()> doneCallback) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        // Nothing to zoom; the celebration still follows, on the next update as after a zoom.
        tw::CallOnNextUpdate(gameObject(), std::move(doneCallback));
        return;
    }
    // Two zooms must not write one size at once. The next one starts from the size reached so far:
    // a zoom from 5 to 7 cut at 6 goes on to 8.
    tw::Kill(*cam);
    tw::OrthoSize(*cam, cam->orthographicSize + kClearZoom, kClearZoomSeconds)
        .SetEase(tw::Ease::InBack, kClearZoomOvershoot)
        .OnComplete([done = std::move(doneCallback)] {
            // The callback is empty by default, and calling an empty std::function throws.
            if (done) {
                done();
            }
        });
}

void CameraController::ShownCorners(engine::Vec3& lowerLeft, engine::Vec3& upperRight) const {
    const engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) {
        cam = engine::Camera::main();
    }
    // The screen's pixel size comes from the running engine; without it or a camera the base
    // class's corners are given.
    const engine::Engine* e = engine::Engine::Current();
    if (!cam || !e) {
        CameraFrame::ShownCorners(lowerLeft, upperRight);
        return;
    }
    lowerLeft = cam->ScreenToWorldPoint({0, 0, 0});
    upperRight = cam->ScreenToWorldPoint(
        {static_cast<float>(e->screenWidth), static_cast<float>(e->screenHeight), 0});
}

engine::Vec3 CameraController::GetViewportPosition(engine::Vec3 viewportPoint) const {
    const engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) {
        cam = engine::Camera::main();
    }
    // With no camera at all the point comes back unconverted.
    return cam ? cam->ViewportToWorldPoint(viewportPoint) : viewportPoint;
}
