// The cover's calls, with the next update standing in for a missing cover.
#include "flow/screen_cover.h"

#include <utility>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/transition_manager.h"

// Routes each fade to the transition cover or, when there is none, to the next update. Exactly one
// branch runs in either function, so `then` is moved only once. It may be empty, as when the
// splash screen covers itself at creation.
void ShowCover(engine::Component& owner, bool init, std::function<void()> then) {
    if (TransitionManager* cover = TransitionManager::Instance()) {
        cover->Show(init, std::move(then));
    } else {
        engine::tween::CallOnNextUpdate(owner.gameObject(), std::move(then));
    }
}

void HideCover(engine::Component& owner, bool init, std::function<void()> then) {
    if (TransitionManager* cover = TransitionManager::Instance()) {
        cover->Hide(init, std::move(then));
    } else {
        engine::tween::CallOnNextUpdate(owner.gameObject(), std::move(then));
    }
}
