// ClearButton: leads on after a level is solved. It appears and disappears without motion by
// switching its own object.
#pragma once

#include "ui/buttons/common_button.h"

class ClearButton : public CommonButton {
public:
    // Hides the button.
    void Initialize();
    void Show();
    void Hide();
};
