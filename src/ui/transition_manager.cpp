// TransitionManager: a thin pass-through to its cover overlay.
#include "ui/transition_manager.h"

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

// Initialize must run before Show or Hide can reach an overlay found among the children, and it
// also registers the Back handler.
void TransitionManager::Initialize() {
    engine::Debug::Log("Initialize TransitionManager...");
    if (!overlay) {
        overlay = GetComponentInChildren<Overlay>(true);
    }
    if (Overlay* o = overlay.Get()) {
        o->Initialize();
        o->Hide(true, nullptr);
    }
    // Visibility is asked at each call, so Back stays held through a fade-out until alpha reaches
    // 0, although the overlay no longer counts as showing.
    back.Set(engine::back_priority::kTransition, [this] {
        const Overlay* o = overlay.Get();
        return o != nullptr && o->IsVisible();
    });
}

void TransitionManager::Show(bool init, std::function<void()> callback) {
    if (Overlay* o = overlay.Get()) {
        o->Show(init, std::move(callback));
    } else {
        // Nothing to wait for, but the caller still hears back, as from a fade: a level left
        // waiting for the cover would stay untouchable.
        engine::tween::CallOnNextUpdate(gameObject(), std::move(callback));
    }
}

void TransitionManager::Hide(bool init, std::function<void()> callback) {
    if (Overlay* o = overlay.Get()) {
        o->Hide(init, std::move(callback));
    } else {
        engine::tween::CallOnNextUpdate(gameObject(), std::move(callback));
    }
}
