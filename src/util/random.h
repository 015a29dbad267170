// Tamsel::Random — the maker's WELL512a generator (Lomont's 32-bit form) with multiplicative
// seeding by 47. Same non-zero seed, same sequence, on every platform. Seed 0 asks
// for a time-based seed: the low 32 bits of the local date-time in 100 ns ticks since year 1,
// unless the run fixed one with SetSeedOverride (the `--seed N` of the command line), so that a
// whole run can be replayed. Not thread-safe; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Tamsel {

class Random {
public:
    // Seeds state[0] = seed (or the time-based / overridden seed for 0), state[i] = state[i-1]*47.
    explicit Random(uint32_t seed);

    // The next raw draw.
    uint32_t Next();
    // r mod max on unsigned values (a negative max counts as its unsigned value); r for max 0.
    int32_t Next(int32_t max);
    uint32_t Next(uint32_t max);
    // lo + (r mod (hi - lo)) with lo/hi the smaller/larger bound; lo + r (wrapped) when equal.
    int32_t Next(int32_t min, int32_t max);

    // The run-wide replacement for the time-based seed, used whenever seed 0 is asked; none
    // (the default) restores the time-based seed. An override of 0 is used as is and gives the
    // degenerate all-zero generator (every draw 0), so the command line should refuse 0.
    static void SetSeedOverride(std::optional<uint32_t> seed);
    static std::optional<uint32_t> SeedOverride();
    // The low 32 bits of the current local date-time in 100 ns ticks since 0001-01-01.
    static uint32_t TimeBasedSeed();

    // The seed actually used (after replacing 0), the state and the index, for tests and logs.
    uint32_t Seed() const { return seed; }
    const std::array<uint32_t, 16>& State() const { return state; }
    uint32_t Index() const { return index; }

private:
    std::array<uint32_t, 16> state{};
    uint32_t index = 0;
    uint32_t seed = 0;
};

}  // namespace Tamsel
