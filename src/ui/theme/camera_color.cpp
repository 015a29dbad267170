// CameraColor: the main camera's background, faded through a float tween from 0 to 1 between
// the colour at the start and the target (the tween library has no camera colour tween).
#include "ui/theme/camera_color.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

bool CameraColor::ReadColor(engine::Rgba& out) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return false;
    }
    out = camera->backgroundColor;
    return true;
}

void CameraColor::WriteColor(engine::Rgba color) {
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->backgroundColor = color;
    }
}

void CameraColor::FadeColor(engine::Rgba target, float seconds) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    const engine::Rgba from = camera->backgroundColor;
    engine::Ref<engine::Camera> ref(camera);
    engine::tween::Float(
        engine::Ref<engine::GameObject>(&camera->gameObject()), &camera->backgroundColor,
        [] { return 0.0f; },
        [ref, from, target](float t) {
            if (engine::Camera* c = ref.Get()) {
                // The end is written exactly; a lerp at 1 may be off by a rounding step.
                c->backgroundColor = t >= 1 ? target : engine::Lerp(from, target, t);
            }
        },
        1.0f, seconds);
}
