// SineTable: one cycle of a sine, looked up with linear interpolation (error below 1e-6),
// which is several times cheaper than std::sin for synthesis. Built once, then read-only.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace sounds {

class SineTable {
public:
    static constexpr int kSize = 4096;

    // sin(2π · cycles) for any cycles ≥ 0.
    float Cycle(double cycles) const {
        const double position = (cycles - std::floor(cycles)) * kSize;
        const auto i = static_cast<int>(position);
        const auto frac = static_cast<float>(position - i);
        return values[static_cast<size_t>(i)] +
               (values[static_cast<size_t>(i) + 1] - values[static_cast<size_t>(i)]) * frac;
    }

    static const SineTable& Get() {
        static const SineTable table;
        return table;
    }

private:
    SineTable() {
        for (int i = 0; i <= kSize; ++i) {
            values[static_cast<size_t>(i)] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSize));
        }
    }
    std::array<float, kSize + 1> values{};
};

}  // namespace sounds
