// ToggleButton: a control that swaps two images, the shown one shrinking before the other
// grows. A new swap stops the one running, so the two images never end up both shown.
#pragma once

#include "engine/graphic.h"
#include "engine/ref.h"
#include "ui/buttons/common_button.h"

class ToggleButton : public CommonButton {
public:
    static constexpr float kStepSeconds = 0.2f;

    engine::Ref<engine::Image> onSprite;
    engine::Ref<engine::Image> offSprite;

    // Shows the on image at once.
    void Initialize();
    // With `init` both scales jump; otherwise the image going away shrinks (InExpo), then the
    // other grows (OutExpo). Nothing happens unless both images exist.
    void UpdateStatus(bool status, bool init);
};
