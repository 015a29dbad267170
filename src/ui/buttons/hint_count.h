// HintCount: the badge of the hint button, showing the hints left as a plain number.
#pragma once

#include <cstdint>

#include "engine/component.h"

class HintCount : public engine::Component {
public:
    HintCount() : engine::Component(false) {}

    // Writes `count` in decimal into the text label of this object.
    void UpdateCount(int32_t count);
};
