// The generator's random numbers: splitmix64 with its own integer draws, so that a seed gives
// the same levels on every compiler, library and machine. Chances are 53-bit integer
// thresholds worked out when compiling, so no float takes part in a draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// splitmix64's step and finaliser: every input bit reaches every output bit.
constexpr uint64_t MixBits(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        const uint64_t z = MixBits(state);
        state += 0x9E3779B97F4A7C15ull;
        return z;
    }
    // Uniform in lo ... hi (both included); lo when hi < lo.
    int32_t Int(int32_t lo, int32_t hi);
    // True with a chance of threshold / 2^53 (see ChanceOf).
    bool Chance(uint64_t threshold) { return (Next() >> 11) < threshold; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<size_t>(Int(0, static_cast<int32_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Int(0, static_cast<int32_t>(items.size()) - 1))];
    }

private:
    uint64_t state;
};

// The 53-bit threshold of a chance p in 0 ... 1: the least integer not below p * 2^53, so that
// a draw below it hits exactly as often as a uniform real below p would. For constants only.
consteval uint64_t ChanceOf(double p) {
    const double scaled = p * 9007199254740992.0;  // exact: a power of two
    const auto whole = static_cast<uint64_t>(scaled);
    return static_cast<double>(whole) < scaled ? whole + 1 : whole;
}
