// BannerButton: slides of the panel and its single click action.
#include "services/promo/banner_button.h"

#include <utility>

#include "engine/rect_transform.h"
#include "engine/tween/tweens.h"
#include "ui/buttons/slide_motion.h"

// Moves the panel between its resting and hidden positions and keeps its click action to one
// listener. Each slide first kills the tween running on the rect, so a Hide during a Show takes
// over from the position reached. Without a rect both return at once, and Show's callback does not
// run.
void BannerButton::UpdateCommand(Callback callback) {
    ClearListner();
    onClick.Clear();
    AddListner(std::move(callback));
}

void BannerButton::Show(Callback doneCallback) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    engine::tween::Kill(*rect);
    engine::tween::Tween tween = engine::tween::AnchorPos(*rect, {0, 0}, kSlideSeconds)
                                     .SetEase(engine::tween::Ease::OutBack);
    if (doneCallback) {
        tween.OnComplete(std::move(doneCallback));
    }
}

void BannerButton::Hide(bool init) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    engine::tween::Kill(*rect);
    // A panel 120 high hides at y = 240. Its x stays as it is, whereas Show brings both
    // coordinates to 0.
    const engine::Vec2 hidden{rect->anchoredPosition().x, 2 * slide::RectHeight(*rect)};
    engine::tween::AnchorPos(*rect, hidden, init ? 0.0f : kSlideSeconds)
        .SetEase(engine::tween::Ease::OutBack);
}
