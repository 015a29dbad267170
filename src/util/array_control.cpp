// The shared generator of ArrayControl.
#include "util/array_control.h"

#include <memory>

#include "engine/context.h"
#include "engine/debug.h"

namespace Tamsel {

namespace {

// Holds the generator as a part of the current engine context; Rand fills it on demand and
// ResetRandom replaces it, both through the reference that Shared returns.
struct SharedRandom {
    std::unique_ptr<Random> rand;
};

std::unique_ptr<Random>& Shared() {
    return engine::CurrentPart<SharedRandom>().rand;
}

}  // namespace

Random& ArrayControl::Rand() {
    auto& rand = Shared();
    if (!rand) {
        rand = std::make_unique<Random>(0u);
    }
    return *rand;
}

void ArrayControl::ResetRandom() {
    // Destroys the old generator, so a reference from an earlier Rand() must not be used
    // afterwards.
    Shared() = std::make_unique<Random>(0u);
}

void ArrayControl::LogEmptyRandomObj() {
    engine::Debug::LogError("ArrayControl:: RandomObj of an empty list; returning none.");
}

}  // namespace Tamsel
