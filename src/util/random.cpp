// WELL512a: the 16-word state, the raw draw and its reductions to a range.
#include "util/random.h"

#include <chrono>
#include <ctime>

#include "engine/context.h"

namespace Tamsel {

namespace {

struct SeedOverrideSlot {
    std::optional<uint32_t> value;
};

std::optional<uint32_t>& OverrideSlot() {
    return engine::CurrentPart<SeedOverrideSlot>().value;
}

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar, times 10^7 * 86400.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

}  // namespace

void Random::SetSeedOverride(std::optional<uint32_t> value) {
    OverrideSlot() = value;
}

std::optional<uint32_t> Random::SeedOverride() {
    return OverrideSlot();
}

uint32_t Random::TimeBasedSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t ticksUtc = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // Local wall-clock time: the UTC ticks plus the local offset from UTC.
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    int64_t offsetSeconds = 0;
    if (localtime_r(&t, &local) != nullptr) {
        offsetSeconds = local.tm_gmtoff;
    }
    const int64_t ticks = kUnixEpochTicks + ticksUtc + offsetSeconds * 10000000LL;
    return static_cast<uint32_t>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu);
}

Random::Random(uint32_t s) {
    if (s == 0) {
        const std::optional<uint32_t> fixed = OverrideSlot();
        s = fixed ? *fixed : TimeBasedSeed();
    }
    seed = s;
    state[0] = s;
    for (size_t i = 1; i < state.size(); ++i) {
        state[i] = state[i - 1] * 47u;  // modulo 2^32 by unsigned wrap-around
    }
    index = 0;
}

uint32_t Random::Next() {
    uint32_t a = state[index];
    uint32_t c = state[(index + 13) & 15];
    const uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
    c = state[(index + 9) & 15];
    c ^= (c >> 11);
    a = state[index] = b ^ c;
    const uint32_t d = a ^ ((a << 5) & 0xDA442D24u);
    index = (index + 15) & 15;
    a = state[index];
    state[index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
    return state[index];
}

uint32_t Random::Next(uint32_t max) {
    const uint32_t r = Next();
    return max == 0 ? r : r % max;
}

int32_t Random::Next(int32_t max) {
    return static_cast<int32_t>(Next(static_cast<uint32_t>(max)));
}

int32_t Random::Next(int32_t min, int32_t max) {
    const int32_t lo = min < max ? min : max;
    const int32_t hi = min < max ? max : min;
    // 32-bit difference, wrapping as the original's unchecked int arithmetic does.
    const int32_t range =
        static_cast<int32_t>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo));
    const uint32_t r = Next();
    if (range == 0) {
        return static_cast<int32_t>(static_cast<uint32_t>(lo) + r);
    }
    // Remainder of r as a non-negative 64-bit value by range as a signed one (sign of dividend).
    const int64_t rem = static_cast<int64_t>(r) % static_cast<int64_t>(range);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(lo) + rem));
}

}  // namespace Tamsel
