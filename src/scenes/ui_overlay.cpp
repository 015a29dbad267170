// The overlay controller template.
#include "scenes/ui_overlay.h"

#include "scenes/scene_parts.h"
#include "ui/overlay.h"
#include "ui/overlay_controller.h"

namespace scenes {

OverlayController* BuildUiOverlay() {
    engine::Canvas* canvas = AddCanvas("OverlayController", kOverlaySortingOrder);
    auto* controller = canvas->gameObject().AddComponent<OverlayController>();
    engine::GameObject* dim = engine::GameObject::CreateUI("Overlay", &canvas->gameObject());
    dim->rectTransform()->FillScreen();
    auto* image = dim->AddComponent<engine::Image>();
    image->color = {kLightBackground.r, kLightBackground.g, kLightBackground.b, 0};
    image->raycastTarget = false;
    dim->AddComponent<Overlay>()->targetAlpha = kDimAlpha;
    return controller;
}

}  // namespace scenes
