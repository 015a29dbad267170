// Managers: the root of the run-wide managers, kept alive across scene loads from its first
// look-up. Initialize brings them up in one fixed order that never changes; a manager joins
// its place in that order when it lands.
#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"

class Managers : public engine::Component, public engine::SingleInstance<Managers, true> {
public:
    static constexpr int kTargetFrameRate = 60;

    void Initialize();
};
