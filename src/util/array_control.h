// Tamsel::ArrayControl — shuffling and random picking over lists and arrays with one shared
// Tamsel::Random. The shared generator is made on first use with seed 0, i.e. the
// time-based seed or the run's Random::SetSeedOverride, and is never reseeded during play.
// RandomObj of an empty list draws nothing, logs an error and returns a default-constructed T
// (none for pointers) instead of failing. Main thread only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "util/random.h"

namespace Tamsel {

class ArrayControl {
public:
    // The shared generator, created with seed 0 on first use.
    static Random& Rand();
    // Replaces the shared generator by a new one with seed 0 (respecting the override). For
    // tests and automation that set the override after something already used ArrayControl.
    static void ResetRandom();

    // While n > 1: k = Next(n) (signed), n = n - 1, swap elements k and n.
    template <class T>
    static void Shuffle(std::span<T> items) {
        ShuffleRange(items.begin(), items.size());
    }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        ShuffleRange(items.begin(), items.size());
    }
    template <class T, size_t N>
    static void Shuffle(std::array<T, N>& items) {
        ShuffleRange(items.begin(), N);
    }
    template <class T, size_t N>
    static void Shuffle(T (&items)[N]) {
        ShuffleRange(items + 0, N);
    }

    // The element at Next(count); see the file comment for an empty list.
    template <class T>
    static T RandomObj(std::span<const T> items) {
        return PickRange<T>(items.begin(), items.size());
    }
    template <class T>
    static T RandomObj(const std::vector<T>& items) {
        return PickRange<T>(items.begin(), items.size());
    }
    template <class T, size_t N>
    static T RandomObj(const std::array<T, N>& items) {
        return PickRange<T>(items.begin(), N);
    }
    template <class T, size_t N>
    static T RandomObj(const T (&items)[N]) {
        return PickRange<T>(items + 0, N);
    }

private:
    static void LogEmptyRandomObj();

    template <class It>
    static void ShuffleRange(It first, size_t count) {
        auto n = static_cast<int32_t>(count);
        while (n > 1) {
            const int32_t k = Rand().Next(n);
            --n;
            std::iter_swap(first + k, first + n);
        }
    }

    template <class T, class It>
    static T PickRange(It first, size_t count) {
        if (count == 0) {
            LogEmptyRandomObj();
            return T{};
        }
        return *(first + Rand().Next(static_cast<int32_t>(count)));
    }
};

}  // namespace Tamsel
