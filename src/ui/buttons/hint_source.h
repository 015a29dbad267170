// HintSource: the hint count as the hint button sees it: the count now and an event with
// every new count. The level manager above is one; whoever builds a hint button hands it a
// HintSourceLookup that finds the current one.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/event.h"

class HintSource : public engine::Component {
public:
    // Raised with the new count whenever the count is set.
    engine::Event<int32_t> OnUpdateHint;

    virtual int32_t HintCount() const = 0;

protected:
    using engine::Component::Component;
};

// Finds the hint count to follow at the moment of asking; none when there is none.
using HintSourceLookup = std::function<HintSource*()>;
