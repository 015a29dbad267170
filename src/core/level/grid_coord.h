// Integer coordinates of a cell on the diamond grid: x the column, y the row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct GridCoord {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const GridCoord&) const = default;
};

// Both coordinates packed into one 64-bit key (x high, y low); distinct coords, distinct keys.
constexpr uint64_t PackCoord(GridCoord c) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) |
           static_cast<uint64_t>(static_cast<uint32_t>(c.y));
}

struct GridCoordHash {
    size_t operator()(GridCoord c) const noexcept {
        // splitmix64 finaliser over the packed key.
        uint64_t z = PackCoord(c) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<size_t>(z ^ (z >> 31));
    }
};

template <>
struct std::hash<GridCoord> : GridCoordHash {};
