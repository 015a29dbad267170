// ShareButton: slide motions and the container switch.
#include "ui/buttons/share_button.h"

#include "engine/game_object.h"
#include "ui/buttons/slide_motion.h"

void ShareButton::Initialize() {
    hasRect = rectTransform() != nullptr;
}

void ShareButton::Show() {
    if (engine::RectTransform* rect = Rect()) {
        slide::In(*rect);
    }
}

void ShareButton::Hide(bool init) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    if (init) {
        slide::PlaceHidden(*rect);
    } else {
        slide::Out(*rect, false);
    }
}

void ShareButton::ToggleEnable(bool value) {
    if (engine::GameObject* parent = gameObject().parent()) {
        parent->SetActive(value);
    }
}
