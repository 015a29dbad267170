// SwitchButtonToken: the knob of a switch. It slides between the two ends; a new slide stops
// the running one where it is, so a quick second toggle reverses it from there.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class SwitchButtonToken : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;

    SwitchButtonToken() : engine::Component(false) {}

    // Takes the knob's own UI rectangle.
    void Initialize();
    // Slides the knob's anchored position to `pos` (at once with `init`) with InOutExpo.
    void UpdateStatus(engine::Vec2 pos, bool init);

    engine::RectTransform* Rect() const;

private:
    bool hasRect = false;
};
