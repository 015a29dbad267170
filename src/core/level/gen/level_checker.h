// The checks of one level on its own: the grouping rules, the spawn point limit, the file's own
// arrangement (free cells, rivers, board band, group boxes), solvability on every screen
// shape with the solutions counted over every shape, and what the tutorial
// of its level number explains. Each broken rule gives one message; none means the level ships.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/level/gen/solver.h"
#include "core/level/level_data.h"

struct LevelCheck {
    std::vector<std::string> faults;
    // The search over every cell a player can use on some shape, bounded by the given limits,
    // and the proof that the level is solvable on the cells of every shape (empty when the
    // level did not get that far).
    SolveResult solve;
    SolveResult proof;
};

class LevelChecker {
public:
    // `number` is the level's number in its chapter list (tutorials go by it); `limits` bound
    // the counting search (their node budget also bounds the proof).
    static LevelCheck Check(const LevelData& level, int32_t number, const SolveLimits& limits);
};
