// SwitchButton: the on/off switch of the options window. A click does not flip it: its owner
// changes the option and calls UpdateSwitch with the new value. The on and off colours are
// copied from the theme once, at Initialize; without a theme manager both stay white.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/switch_button_color.h"
#include "ui/buttons/switch_button_token.h"

class SwitchButton : public CommonButton {
public:
    bool IsStatus() const { return isStatus; }
    void SetIsStatus(bool value) { isStatus = value; }

    // Takes the references, works out both ends from the switch's height, copies the colours
    // and jumps to `status`.
    void Initialize(bool status);
    // Animates to `status`; IsStatus is left as it is.
    void UpdateSwitch(bool status);
    void SwitchOn(bool init);
    void SwitchOff(bool init);

    engine::Vec2 OnPos() const { return onPos; }
    engine::Vec2 OffPos() const { return offPos; }
    engine::Rgba OnColor() const { return onColor; }
    engine::Rgba OffColor() const { return offColor; }
    SwitchButtonToken* Token() const { return token.Get(); }
    SwitchButtonColor* BgColor() const { return bgColor.Get(); }

private:
    bool hasRect = false;
    engine::Ref<SwitchButtonToken> token;
    engine::Ref<SwitchButtonColor> bgColor;
    engine::Vec2 onPos;
    engine::Vec2 offPos;
    engine::Rgba onColor{1, 1, 1, 1};
    engine::Rgba offColor{1, 1, 1, 1};
    bool isStatus = false;
};
