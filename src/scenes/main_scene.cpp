// "MainScene" builder.
#include "scenes/main_scene.h"

#include "scenes/placeholder_controller.h"
#include "scenes/scene_parts.h"

namespace scenes {

void BuildMainScene() {
    AddMainCamera();
    engine::Canvas* canvas = AddCanvas("MainCanvas", 0);
    AddLabel("MainLabel", canvas->gameObject(), "Main menu", 96, 0);
    engine::GameObject::Create("PlaceholderController")->AddComponent<PlaceholderController>();
}

}  // namespace scenes
