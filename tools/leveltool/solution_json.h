// The solve command's output: the number of solutions, whether the search was complete, its
// effort, and the first solutions as each group's lattice step and final tile coordinates.
#pragma once

#include <string>

#include "core/level/gen/solver.h"

class SolutionJson {
public:
    static std::string Write(const SolveResult& result);
};
