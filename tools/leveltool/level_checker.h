// The checks of one level on its own: the grouping rules, the spawn point limit, the file's own
// arrangement (free cells, rivers, board band, group boxes), solvability, and what the tutorial
// of its level number explains. Each broken rule gives one message; none means the level ships.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/level/level_data.h"
#include "solver.h"

struct LevelCheck {
    std::vector<std::string> faults;
    SolveResult solve;  // the solvability search (empty when the level did not get that far)
};

class LevelChecker {
public:
    // `number` is the level's number in its chapter list (tutorials go by it); `limits` bound
    // the solvability search.
    static LevelCheck Check(const LevelData& level, int32_t number, const SolveLimits& limits);
};
