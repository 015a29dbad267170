// The generator's random numbers: splitmix64 with its own integer and real draws, so that a
// recipe's seed gives the same levels on every compiler and library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // Uniform in lo ... hi (both included); lo when hi < lo.
    int32_t Int(int32_t lo, int32_t hi);
    // Uniform in [0, 1).
    double Real();
    bool Chance(double p) { return Real() < p; }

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
