// SlidingButton: a button that slides in to its place and out below it (slide_motion.h), and
// whose parent object is the control a screen switches on and off. The option, share and hint
// buttons are sliding buttons.
#pragma once

#include "engine/rect_transform.h"
#include "engine/tween/tween.h"
#include "ui/buttons/common_button.h"

class SlidingButton : public CommonButton {
public:
    // Takes its own UI rectangle; until then the button neither slides nor is placed.
    void Initialize();

    engine::RectTransform* Rect() const { return hasRect ? rectTransform() : nullptr; }

protected:
    // Slides in; nothing without a rectangle.
    void SlideIn();
    // Slides out, `init` taking no time; a stopped tween without a rectangle.
    engine::tween::Tween SlideOut(bool init);
    // Stops the running slide and puts the button at its hidden place at once.
    void PlaceHidden();
    // Activates or deactivates the parent object.
    void SetContainerActive(bool value);

private:
    bool hasRect = false;
};
