// A level's content up to a move of the whole board: the fixed tiles, the river cells and each
// group as kinds on lattice cells, shifted so that the lowest, leftmost cell comes first and
// group numbers do not matter. Two levels with equal shapes are the same puzzle.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/level/level_data.h"

class LevelShape {
public:
    static LevelShape Of(const LevelData& level);
    bool operator==(const LevelShape&) const = default;

private:
    using Cell = std::tuple<int32_t, int32_t, int32_t>;  // v, u, kind
    std::vector<Cell> fixed;
    std::vector<std::vector<Cell>> groups;
};
