// PlaceholderController: keeps the cover contract in a scene whose own controller has not
// been built yet: the screen is covered on creation and uncovered on the first frame.
#pragma once

#include "engine/component.h"

class PlaceholderController : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
};
