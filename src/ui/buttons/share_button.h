// ShareButton: the share action of the play screen. It slides like the option button, and
// its whole control (the parent object) is switched on only after a level is solved.
#pragma once

#include "engine/rect_transform.h"
#include "ui/buttons/common_button.h"

class ShareButton : public CommonButton {
public:
    void Initialize();
    void Show();
    // With `init` the button is put at its hidden place at once (any running slide stopped).
    void Hide(bool init);
    // Activates or deactivates the parent object.
    void ToggleEnable(bool value);

    engine::RectTransform* Rect() const { return hasRect ? rectTransform() : nullptr; }

private:
    bool hasRect = false;
};
