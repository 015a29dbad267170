// DirectionPlace: an element that stands at one place in a left-to-right language and at
// another in a right-to-left one (a label that starts at the reading side of its row, the
// control it names at the far end), moved again whenever the language changes.
#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class GameObject;
}

class DirectionPlace : public engine::Component {
public:
    DirectionPlace() : engine::Component(false) {}

    // Scene settings: the element's anchored x in each direction; its y is kept.
    float leftToRightX = 0;
    float rightToLeftX = 0;

    // Moves the element to the place of the language shown.
    void Apply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventToken listening = 0;
};

// Gives `obj` its places: `ltrX` as built, `rtlX` in a right-to-left language.
void PlaceByDirection(engine::GameObject& obj, float ltrX, float rtlX);
