// PlaceholderController: the cover contract, nothing else.
#include "scenes/placeholder_controller.h"

#include "ui/transition_manager.h"

// Covers the screen in Awake and uncovers it in Start; without a TransitionManager, both do
// nothing.
void PlaceholderController::Awake() {
    if (TransitionManager* tm = TransitionManager::Instance()) {
        tm->Show(true, nullptr);
    }
}

void PlaceholderController::Start() {
    if (TransitionManager* tm = TransitionManager::Instance()) {
        tm->Hide(false, nullptr);
    }
}
