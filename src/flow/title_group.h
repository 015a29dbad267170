// TitleGroup: the menu title as a row of letter elements, started and stopped together. It
// only relays to its elements; each letter keeps its own timing.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

class TitleElement;

class TitleGroup : public engine::Component {
public:
    TitleGroup() : engine::Component(false) {}

    // Takes the title elements among its children, in child order, and initialises each.
    void Initialize();
    void Play();
    // Stops every element where it is, without completing anything.
    void Stop();
    void Reset();

    const std::vector<engine::Ref<TitleElement>>& Elements() const { return elements; }

private:
    std::vector<engine::Ref<TitleElement>> elements;
};
