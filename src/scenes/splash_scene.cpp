// The splash scene: camera, logo, the transition cover, the managers and the controller. The
// controller is added last so that everything it looks up exists when it wakes.
#include "scenes/splash_scene.h"

#include "flow/game_manager.h"
#include "flow/game_settings.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "flow/splash_controller.h"
#include "scenes/scene_parts.h"
#include "scenes/transition_cover.h"

namespace scenes {

void BuildSplashScene(const GameSettings& settings) {
    AddMainCamera();

    engine::GameObject* managersObj = engine::GameObject::Create("Managers");
    managersObj->AddComponent<Managers>();
    engine::GameObject* gameObj = engine::GameObject::Create("GameManager", managersObj);
    auto* game = gameObj->AddComponent<GameManager>();
    game->Configure(settings);
    engine::GameObject::Create("LevelManager", managersObj)->AddComponent<LevelManager>();

    engine::Canvas* canvas = AddCanvas("SplashCanvas", 0);
    AddLabel("Logo", canvas->gameObject(), game->GameTitle(), 140, 0);

    BuildTransitionCover();

    engine::GameObject::Create("SplashController")->AddComponent<SplashController>();
}

}  // namespace scenes
