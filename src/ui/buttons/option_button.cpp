// OptionButton: the shared slide motions.
#include "ui/buttons/option_button.h"

#include "engine/game_object.h"
#include "ui/buttons/slide_motion.h"

void OptionButton::Initialize() {
    hasRect = rectTransform() != nullptr;
}

void OptionButton::Show() {
    if (engine::RectTransform* rect = Rect()) {
        slide::In(*rect);
    }
}

void OptionButton::Hide(bool init) {
    if (engine::RectTransform* rect = Rect()) {
        slide::Out(*rect, init);
    }
}
