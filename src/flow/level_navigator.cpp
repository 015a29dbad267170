// LevelNavigator: click wiring and the panel's anchored-position tweens.
#include "flow/level_navigator.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

void LevelNavigator::Initialize() {
    // Rect() gives null until this is set, so Show and Hide do nothing before Initialize.
    hasRect = rectTransform() != nullptr;
    if (CommonButton* prev = prevButton.Get()) {
        prev->AddListner(engine::Bound(this, [](LevelNavigator& n) { n.OnPrevPressed.Invoke(); }));
    }
    if (CommonButton* next = nextButton.Get()) {
        next->AddListner(engine::Bound(this, [](LevelNavigator& n) { n.OnNextPressed.Invoke(); }));
    }
}

void LevelNavigator::Show() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    // Without this a slide still running would keep writing the same position as the new one.
    tw::Kill(*rect);
    tw::AnchorPos(*rect, {0, 0}, kSlideSeconds).SetEase(tw::Ease::OutBack);
}

void LevelNavigator::Hide(bool init) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    // Keeps the current x and moves only y: a sizeDelta height of 120 gives a target of 240. The
    // height is read on each call, so a resized panel still clears its place.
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
