// OverlayController: the dimming layer behind the options window. It drives the Overlay found
// among its children and does nothing without one. Kept alive across scene loads.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/overlay.h"

class OverlayController : public engine::Component,
                          public engine::SingleInstance<OverlayController, true> {
public:
    OverlayController() : engine::Component(false) {}

    // Finds the overlay, initialises it and hides it at once.
    void Initialize();
    void ShowOverlay();
    void HideOverlay(bool init);

    Overlay* GetOverlay() const { return overlay.Get(); }

private:
    engine::Ref<Overlay> overlay;
};
