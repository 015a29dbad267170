// Drawing order on the diamond grid: what sits lower on the screen draws above what sits
// higher up. The row term is 10 x the world y taken to the nearest integer with halves going
// to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), the rule cells and tiles share.
#pragma once

#include <cmath>

namespace grid_order {

// Row terms stay within this, so that a sorting order built from one cannot overflow.
inline constexpr float kRowTermLimit = 1.0e8f;

// Nearest integer of `value`, a tie going to the even neighbour (independent of the FPU mode),
// within +-kRowTermLimit (NaN gives 0): a float outside int range has no integer to convert to.
inline int RoundHalfToEven(float value) {
    if (!(value > -kRowTermLimit && value < kRowTermLimit)) {
        return std::isnan(value) ? 0
               : value > 0       ? static_cast<int>(kRowTermLimit)
                                 : -static_cast<int>(kRowTermLimit);
    }
    const float down = std::floor(value);
    const float diff = value - down;
    if (diff != 0.5f) {
        return static_cast<int>(diff < 0.5f ? down : down + 1.0f);
    }
    return static_cast<int>(std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f);
}

// The row term of a sorting order for an object at world height `worldY`.
inline int RowTerm(float worldY) {
    return RoundHalfToEven(10.0f * worldY);
}

}  // namespace grid_order
