/*
 * Forwards to the sliding base, except that a hide with `init` places the button directly, without
 * a tween.
 */
#include "ui/buttons/share_button.h"

void ShareButton::Show() {
    SlideIn();
}

void ShareButton::Hide(bool init) {
    if (init) {
        PlaceHidden();
    } else {
        SlideOut(false);
    }
}

void ShareButton::ToggleEnable(bool value) {
    SetContainerActive(value);
}
