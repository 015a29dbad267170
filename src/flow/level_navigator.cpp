// LevelNavigator: click wiring and the panel's anchored-position tweens.
#include "flow/level_navigator.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "flow/play_controller.h"

namespace tw = engine::tween;

void LevelNavigator::Initialize() {
    hasRect = rectTransform() != nullptr;
    // The controller is looked up at click time: the navigator may outlive a cached one.
    if (CommonButton* prev = prevButton.Get()) {
        prev->AddListner([] {
            if (PlayController* play = PlayController::Instance()) {
                play->DoPrevLevel();
            }
        });
    }
    if (CommonButton* next = nextButton.Get()) {
        next->AddListner([] {
            if (PlayController* play = PlayController::Instance()) {
                play->DoNextLevel();
            }
        });
    }
}

void LevelNavigator::Show() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    tw::AnchorPos(*rect, {0, 0}, kSlideSeconds).SetEase(tw::Ease::OutBack);
}

void LevelNavigator::Hide(bool init) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    const engine::Vec2 hidden{rect->anchoredPosition().x, kHiddenHeights * rect->sizeDelta->y};
    tw::AnchorPos(*rect, hidden, init ? 0.0f : kSlideSeconds).SetEase(tw::Ease::Linear);
}

void LevelNavigator::SetLooks(bool prevLeadsOn, bool nextLeadsOn) {
    if (CommonButton* prev = prevButton.Get()) {
        prev->SetLooksActive(prevLeadsOn);
    }
    if (CommonButton* next = nextButton.Get()) {
        next->SetLooksActive(nextLeadsOn);
    }
}
