// OptionButton: opens the options window; slides in and out of the bottom edge.
#pragma once

#include "engine/rect_transform.h"
#include "ui/buttons/common_button.h"

class OptionButton : public CommonButton {
public:
    // Takes its own UI rectangle.
    void Initialize();
    void Show();
    void Hide(bool init);

    engine::RectTransform* Rect() const { return hasRect ? rectTransform() : nullptr; }

private:
    bool hasRect = false;
};
