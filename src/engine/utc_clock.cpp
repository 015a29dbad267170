/*
 * Gives the time from a value fixed in the current context or else from the system clock; Now and
 * Set share one ClockState under its mutex.
 */
#include "engine/utc_clock.h"

#include <chrono>
#include <mutex>

#include "engine/context.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<int64_t> fixed;
};

// Rounds down for negative values too: second -1 falls on day -1, where plain division would give
// day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

int64_t UtcClock::Now() {
    ClockState& state = CurrentPart<ClockState>();
    {
        std::lock_guard lock(state.mutex);
        if (state.fixed) {
            return *state.fixed;
        }
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t UtcClock::Today() {
    return FloorDiv(Now(), kSecondsPerDay);
}

void UtcClock::Set(std::optional<int64_t> seconds) {
    ClockState& state = CurrentPart<ClockState>();
    std::lock_guard lock(state.mutex);
    state.fixed = seconds;
}

}  // namespace engine
