// Builders for button objects as the scenes lay them out: a tinted face with a white icon,
// the sliding buttons inside their containers at the bottom edge, the hint button with its
// count badge, and the switch with its track and knob. Faces are at least 150 canvas units,
// a touch target above 48 dp on a phone-sized window. Called inside a build batch, so every
// field is set before any Awake.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/sprite.h"

class HintButton;
class SwitchButton;

namespace button_factory {

inline constexpr float kRoundSize = 150;  // canvas units

struct Look {
    engine::SpritePtr face;
    engine::Rgba faceColor{1, 1, 1, 1};
    engine::SpritePtr icon;  // none: no icon
    engine::Rgba iconColor{1, 1, 1, 1};
    engine::Vec2 size{kRoundSize, kRoundSize};
    float iconFraction = 0.62f;  // icon side over the face's shorter side
};

// The looks of the game's buttons.
Look OptionLook();
Look ShareLook();
Look HintLook();
Look ClearLook();
Look PrevLevelLook();
Look NextLevelLook();
Look StartLook(engine::Rgba faceColor);
Look ConfirmLook();
Look CancelLook();

// A UI object named `name` under `parent` with the face image (which catches the touch) and,
// when the look has one, an "Icon" child that lets touches through.
engine::GameObject* MakeButtonObject(const std::string& name, engine::GameObject& parent,
                                     const Look& look);

template <class T>
T* MakeButton(const std::string& name, engine::GameObject& parent, const Look& look) {
    return MakeButtonObject(name, parent, look)->AddComponent<T>();
}

// A container for a sliding button, anchored to the bottom edge at the fraction `anchorX` of
// the width, its bottom `margin` above the edge; the button sits at its centre. Hidden, the
// button rests three of its heights lower, off the screen.
engine::GameObject* MakeSlideContainer(const std::string& name, engine::GameObject& parent,
                                       float anchorX, float margin);

// The hint button under `parent` with a "HintCount" badge at its upper right.
HintButton* MakeHintButton(const std::string& name, engine::GameObject& parent);

// A switch 2:1, `height` canvas units tall, with its "Track" and "Knob".
SwitchButton* MakeSwitch(const std::string& name, engine::GameObject& parent, float height);

}  // namespace button_factory
