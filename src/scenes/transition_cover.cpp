// The transition cover template.
#include "scenes/transition_cover.h"

#include "scenes/scene_parts.h"
#include "ui/overlay.h"
#include "ui/transition_manager.h"

namespace scenes {

// Builds a root canvas that carries the TransitionManager and hangs a screen-filling image with
// its Overlay below it.
TransitionManager* BuildTransitionCover() {
    engine::Canvas* canvas = AddCanvas("TransitionManager", kTransitionSortingOrder);
    auto* manager = canvas->gameObject().AddComponent<TransitionManager>();
    engine::GameObject* cover =
        engine::GameObject::CreateUI("TransitionCover", &canvas->gameObject());
    cover->rectTransform()->FillScreen();
    auto* image = cover->AddComponent<engine::Image>();
    // This colour has alpha 1, so the cover is built opaque, unlike the dimming overlay, which
    // starts clear.
    image->color = kLightBackground;
    cover->AddComponent<Overlay>();
    return manager;
}

}  // namespace scenes
