/*
 * Puts a guard in front of the slide motions: Initialize records whether the object has a UI
 * rectangle, and each slide or placement asks Rect first, which gives null until then. Switching
 * the parent object does not depend on Initialize.
 */
#include "ui/buttons/sliding_button.h"

#include "engine/game_object.h"
#include "ui/buttons/slide_motion.h"

void SlidingButton::Initialize() {
    hasRect = rectTransform() != nullptr;
}

void SlidingButton::SlideIn() {
    if (engine::RectTransform* rect = Rect()) {
        slide::In(*rect);
    }
}

engine::tween::Tween SlidingButton::SlideOut(bool init) {
    if (engine::RectTransform* rect = Rect()) {
        return slide::Out(*rect, init);
    }
    return {};
}

void SlidingButton::PlaceHidden() {
    if (engine::RectTransform* rect = Rect()) {
        slide::PlaceHidden(*rect);
    }
}

void SlidingButton::SetContainerActive(bool value) {
    if (engine::GameObject* parent = gameObject().parent()) {
        parent->SetActive(value);
    }
}
