/*
 * Makes the protected slides of SlidingButton public for row buttons, with nothing run on
 * completion.
 */
#include "ui/buttons/row_button.h"

void RowButton::Show() {
    SlideIn();
}

void RowButton::Hide(bool init) {
    SlideOut(init);
}
