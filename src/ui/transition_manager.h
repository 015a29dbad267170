// TransitionManager: the full-screen cover of every scene and level change, on its own top
// canvas. Show and Hide pass straight to its overlay; without one the callback still runs, on
// the next update. Kept alive across scene loads from its first look-up.
#pragma once

#include <functional>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/overlay.h"

class TransitionManager : public engine::Component,
                          public engine::SingleInstance<TransitionManager, true> {
public:
    // Logs, takes the overlay from the children when it has none yet, initialises it and
    // hides it at once.
    void Initialize();
    void Show(bool init, std::function<void()> callback);
    void Hide(bool init, std::function<void()> callback);

    Overlay* GetOverlay() const { return overlay.Get(); }

private:
    engine::Ref<Overlay> overlay;
    // While the cover shows or fades (a scene or a level loading under it), Back does nothing.
    engine::BackRegistration back;
};
