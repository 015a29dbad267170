// Finger: a tutorial finger pointing at a start or end tile. It has no state of its own; its
// look comes from the finger template. It appears at scale 0 and grows in when shown.
#pragma once

#include "engine/component.h"

class Finger : public engine::Component {
public:
    Finger() : engine::Component(false) {}

    // Grows to full size over 0.5 seconds (OutBack), stopping a running grow or shrink.
    void Show();
    // Shrinks to nothing over 0.5 seconds (InBack).
    void Hide();

protected:
    void Awake() override;
};
