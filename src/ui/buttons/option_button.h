// OptionButton: opens the options window; slides in and out of the bottom edge.
#pragma once

#include "ui/buttons/sliding_button.h"

class OptionButton : public SlidingButton {
public:
    void Show();
    void Hide(bool init);
};
