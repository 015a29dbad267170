// Selectable controls: a component that wants pointer clicks implements PointerClickHandler;
// the event system routes a click to the handler nearest to the topmost raycast target under
// the pointer. Button raises onClick while interactable.
#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

class Selectable : public Component, public PointerClickHandler {
public:
    Selectable() : Component(false) {}
    bool interactable = true;
    void OnPointerClick() override {}
};

class Button : public Selectable {
public:
    Event<> onClick;
    void OnPointerClick() override {
        if (interactable) {
            onClick.Invoke();
        }
    }
};

}  // namespace engine
