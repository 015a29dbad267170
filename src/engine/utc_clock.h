// The device's calendar clock in UTC, whole seconds since 1970-01-01. Tests and scripts set it
// so a day-bound feature reads the same day on every run; unset, it follows the system clock.
// Kept in the engine context, so two engines never share a set clock.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class UtcClock {
public:
    static constexpr int64_t kSecondsPerDay = 86'400;

    static int64_t Now();
    // Days since 1970-01-01 of Now().
    static int64_t Today();
    // Holds the clock at `seconds`; none goes back to the system clock.
    static void Set(std::optional<int64_t> seconds);
};

}  // namespace engine
