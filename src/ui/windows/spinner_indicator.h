// SpinnerIndicator: the turning mark of the waiting box. It turns its own object at a steady
// rate while active, in game time, so a paused game shows it paused.
#pragma once

#include "engine/component.h"

class SpinnerIndicator : public engine::Component {
public:
    float degreesPerSecond = -270;  // clockwise

protected:
    void Update() override;
};
