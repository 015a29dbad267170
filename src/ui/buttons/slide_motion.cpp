// Slide motions through the tween library's anchored-position tween.
#include "ui/buttons/slide_motion.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui_layout.h"

namespace slide {

float RectHeight(const engine::RectTransform& rect) {
    engine::UILayout layout;
    if (engine::ComputeLayout(rect.gameObject(), layout)) {
        return layout.local.height;
    }
    return rect.sizeDelta->y;
}

engine::Vec2 HiddenPos(const engine::RectTransform& rect) {
    // A button 100 units high hides at y = -300. The current y plays no part, so a slide
    // interrupted halfway still has the same target.
    return {rect.anchoredPosition().x, -kHiddenHeights * RectHeight(rect)};
}

engine::tween::Tween In(engine::RectTransform& rect) {
    engine::tween::Kill(rect);
    // The new tween starts from wherever the killed one left the rectangle, so a reversed slide
    // does not jump.
    return engine::tween::AnchorPos(rect, {rect.anchoredPosition().x, 0}, kSeconds)
        .SetEase(engine::tween::Ease::OutBack);
}

engine::tween::Tween Out(engine::RectTransform& rect, bool init) {
    engine::tween::Kill(rect);
    return engine::tween::AnchorPos(rect, HiddenPos(rect), init ? 0.0f : kSeconds)
        .SetEase(engine::tween::Ease::Linear);
}

void PlaceHidden(engine::RectTransform& rect) {
    // Without this a running slide would go on moving the rectangle after it was placed.
    engine::tween::Kill(rect);
    rect.SetAnchoredPosition(HiddenPos(rect));
}

}  // namespace slide
