// The overlay controller template.
#include "scenes/ui_overlay.h"

#include "scenes/scene_parts.h"
#include "ui/overlay.h"
#include "ui/overlay_controller.h"

namespace scenes {

// Creates dimming images that start clear, and the root canvas that holds the main one together
// with its OverlayController.
Overlay* AddDimOverlay(const std::string& name, engine::GameObject& parent) {
    engine::GameObject* dim = engine::GameObject::CreateUI(name, &parent);
    dim->rectTransform()->FillScreen();
    auto* image = dim->AddComponent<engine::Image>();
    // Takes the background's colour but alpha 0; the visible strength, 0.6, is kept apart in the
    // Overlay's targetAlpha.
    image->color = {kLightBackground.r, kLightBackground.g, kLightBackground.b, 0};
    // A full-screen image catches touches even when clear, so it is built not to.
    image->raycastTarget = false;
    auto* overlay = dim->AddComponent<Overlay>();
    overlay->targetAlpha = kDimAlpha;
    return overlay;
}

OverlayController* BuildUiOverlay() {
    engine::Canvas* canvas = AddCanvas("OverlayController", kOverlaySortingOrder);
    auto* controller = canvas->gameObject().AddComponent<OverlayController>();
    AddDimOverlay("Overlay", canvas->gameObject());
    return controller;
}

}  // namespace scenes
