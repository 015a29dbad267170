// "PlayScene" builder.
#include "scenes/play_scene.h"

#include "flow/camera_controller.h"
#include "scenes/placeholder_controller.h"
#include "scenes/scene_parts.h"

namespace scenes {

void BuildPlayScene() {
    AddMainCamera()->gameObject().AddComponent<CameraController>();
    engine::Canvas* canvas = AddCanvas("PlayCanvas", 0);
    AddLabel("PlayLabel", canvas->gameObject(), "Play", 96, 0);
    engine::GameObject::Create("PlaceholderController")->AddComponent<PlaceholderController>();
}

}  // namespace scenes
