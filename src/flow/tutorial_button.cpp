// TutorialButton: slides of the paging button.
#include "flow/tutorial_button.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/buttons/common_button.h"

namespace tw = engine::tween;

// Must run while the button is still at its laid-out place, because that position becomes the home
// for every later slide. Run on a hidden button, it would take the hidden place as home.
void TutorialButton::Initizlize(std::function<void()> callback) {
    engine::RectTransform* rect = rectTransform();
    hasRect = rect != nullptr;
    if (rect) {
        originPos = rect->anchoredPosition();
    }
    if (CommonButton* button = GetComponent<CommonButton>()) {
        button->AddListner(std::move(callback));
    }
}

// For a button 120 wide laid out at x = 300, the right one hides at 540 and the left one at 60.
// Without a rectangle the width counts as 0 and the result is originPos.
engine::Vec2 TutorialButton::HiddenPos() const {
    const engine::RectTransform* rect = Rect();
    const float width = rect ? rect->sizeDelta->x : 0;
    return {originPos.x + (IsRight ? 2 : -2) * width, originPos.y};
}

void TutorialButton::Show() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    tw::AnchorPos(*rect, originPos, kSeconds).SetEase(tw::Ease::OutBack);
}

void TutorialButton::Hide(bool init) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    if (init) {
        rect->SetAnchoredPosition(HiddenPos());
        return;
    }
    tw::AnchorPos(*rect, HiddenPos(), kSeconds).SetEase(tw::Ease::OutBack);
}
