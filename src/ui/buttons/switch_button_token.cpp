// SwitchButtonToken: the knob's anchored-position tween.
#include "ui/buttons/switch_button_token.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

void SwitchButtonToken::Initialize() {
    hasRect = rectTransform() != nullptr;
}

engine::RectTransform* SwitchButtonToken::Rect() const {
    // The flag is false until Initialize, so an earlier UpdateStatus leaves the knob where it
    // stands.
    return hasRect ? rectTransform() : nullptr;
}

void SwitchButtonToken::UpdateStatus(engine::Vec2 pos, bool init) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    engine::tween::Kill(*rect);
    // Both ways go through a tween; `init` only makes its duration zero, so the end position and
    // the easing are set in one place.
    engine::tween::AnchorPos(*rect, pos, init ? 0.0f : kSeconds)
        .SetEase(engine::tween::Ease::InOutExpo);
}
