// SwitchButton: knob and track driven together.
#include "ui/buttons/switch_button.h"

#include "engine/game_object.h"
#include "ui/buttons/slide_motion.h"
#include "ui/buttons/switch_button_color.h"
#include "ui/buttons/switch_button_token.h"
#include "ui/theme/theme_manager.h"

void SwitchButton::Initialize(bool status) {
    isStatus = status;
    hasRect = rectTransform() != nullptr;
    token = GetComponentInChildren<SwitchButtonToken>(true);
    bgColor = GetComponentInChildren<SwitchButtonColor>(true);
    // The knob and the track must take their own rectangle and image before the jump at the end,
    // which would otherwise find neither and change nothing.
    if (SwitchButtonToken* t = token.Get()) {
        t->Initialize();
    }
    if (SwitchButtonColor* c = bgColor.Get()) {
        c->Initialize();
    }
    if (hasRect) {
        // The ends lie half a height to each side of x = 0: a height of 60 gives 30 for on and -30
        // for off.
        const float h = slide::RectHeight(*rectTransform());
        onPos = {h * 0.5f, 0};
        offPos = {-h * 0.5f, 0};
    }
    if (const ThemeManager* theme = ThemeManager::Instance()) {
        onColor = theme->GetColor(ColorType::Green);
        offColor = theme->GetColor(ColorType::Red);
    }
    // This comes last because it reads the ends and colours set above.
    if (status) {
        SwitchOn(true);
    } else {
        SwitchOff(true);
    }
}

// IsStatus is not consulted, so a repeated value starts both tweens again towards the end they
// already have.
void SwitchButton::UpdateSwitch(bool status) {
    if (status) {
        SwitchOn(false);
    } else {
        SwitchOff(false);
    }
}

void SwitchButton::SwitchOn(bool init) {
    // Knob and track are checked separately, so a switch with only one of them still shows its
    // state through that one.
    if (SwitchButtonToken* t = token.Get()) {
        t->UpdateStatus(onPos, init);
    }
    if (SwitchButtonColor* c = bgColor.Get()) {
        c->UpdateColor(onColor, init);
    }
}

void SwitchButton::SwitchOff(bool init) {
    if (SwitchButtonToken* t = token.Get()) {
        t->UpdateStatus(offPos, init);
    }
    if (SwitchButtonColor* c = bgColor.Get()) {
        c->UpdateColor(offColor, init);
    }
}
