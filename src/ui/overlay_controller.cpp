// OverlayController: a pass-through to its overlay.
#include "ui/overlay_controller.h"

#include "engine/game_object.h"

// Passes calls to the child overlay, which stays unset until Initialize has run. No callback is
// given, so callers are not told when a fade ends.
void OverlayController::Initialize() {
    overlay = GetComponentInChildren<Overlay>(true);
    if (Overlay* o = overlay.Get()) {
        o->Initialize();
        o->Hide(true, nullptr);
    }
}

void OverlayController::ShowOverlay() {
    if (Overlay* o = overlay.Get()) {
        o->Show(false, nullptr);
    }
}

void OverlayController::HideOverlay(bool init) {
    if (Overlay* o = overlay.Get()) {
        o->Hide(init, nullptr);
    }
}
