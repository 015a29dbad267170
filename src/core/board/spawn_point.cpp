// SpawnPoint: naming, the used flag and the screen-to-world position.
#include "core/board/spawn_point.h"

#include <string>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/ui_layout.h"

void SpawnPoint::Initialize(int index) {
    gameObject().SetName("SpawnPoint_" + ToString(direction) + "_" + std::to_string(index + 1));
    isUsed = false;
}

engine::Vec2 SpawnPoint::GetScreenPos() const {
    engine::UILayout layout;
    engine::Canvas* canvas = nullptr;
    if (engine::ComputeLayout(gameObject(), layout, &canvas) && canvas != nullptr) {
        const engine::Vec3 p = layout.toCanvas.Apply({0, 0, 0});
        const float s = canvas->scaleFactor();
        return {p.x * s, p.y * s};
    }
    // Outside a canvas the position values are taken as pixels as they stand.
    return transform().position().xy();
}

engine::Vec3 SpawnPoint::GetWorldPos() const {
    const engine::Vec2 screen = GetScreenPos();
    const engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) {
        return {screen.x, screen.y, 0};
    }
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}
