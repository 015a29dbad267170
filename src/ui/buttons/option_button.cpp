/*
 * Both calls go straight to the base slide, and the tween from SlideOut is dropped.
 */
#include "ui/buttons/option_button.h"

void OptionButton::Show() {
    SlideIn();
}

void OptionButton::Hide(bool init) {
    SlideOut(init);
}
