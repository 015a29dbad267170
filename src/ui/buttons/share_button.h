// ShareButton: the share action of the play screen. It slides like the option button, and
// its whole control (the parent object) is switched on only after a level is solved.
#pragma once

#include "ui/buttons/sliding_button.h"

class ShareButton : public SlidingButton {
public:
    void Show();
    // With `init` the button is put at its hidden place at once (any running slide stopped).
    void Hide(bool init);
    // Activates or deactivates the parent object.
    void ToggleEnable(bool value);
};
