// Finds every way to place a puzzle's groups by the game's rules: each group moved by a lattice
// step, every tile on a free usable cell, bridges on river cells only and nothing
// else there, and the neighbour counts of the solved check. The search branches on a tile that
// still lacks neighbours (which of its free neighbour cells is the first to be filled, and by
// what), so each placement is found once; a node budget bounds it and is reported when hit.
#pragma once

#include <cstdint>
#include <vector>

#include "core/level/gen/puzzle.h"
#include "core/level/grid_coord.h"
#include "core/level/lattice.h"

struct GroupPlacement {
    int32_t group = 0;
    LatticeStep step;               // from where the level file puts the group
    std::vector<GridCoord> coords;  // the group's tiles, in tile order
};

struct Solution {
    std::vector<GroupPlacement> groups;  // in group order
};

struct SolveLimits {
    int64_t maxSolutions = 10;  // stop once this many distinct boards are found
    int64_t nodeBudget = 5'000'000;
    // Options weighed when choosing where to branch, the larger part of a long search's work;
    // the search stops on it as on the node budget.
    int64_t weighBudget = INT64_MAX;
    int64_t keepSolutions = 10;              // solutions kept for output; the rest are only counted
    CellReach reach = CellReach::SomeShape;  // counting: every cell a player may find
};

struct SolveResult {
    int64_t count = 0;                // distinct solved boards found (kinds on cells)
    std::vector<Solution> solutions;  // the first ones found
    int64_t nodes = 0;                // placements tried
    int64_t examined = 0;             // options weighed when choosing where to branch
    bool budgetHit = false;           // the search stopped on its node budget
    bool reachedMax = false;          // the search stopped on maxSolutions
    bool ruleMismatch = false;        // a found board failed the pure solved check (a solver fault)
    // Placements the game accepts for a group on a board of fixed tiles alone (every tile on a
    // usable free cell, bridges on rivers only), summed over the groups; the first moves among
    // them (a tile links to a fixed tile), and how many of those no found solution uses: first
    // moves that lead nowhere (exact when Complete()).
    int64_t placements = 0;
    int64_t firstMoves = 0;
    int64_t deadFirstMoves = 0;
    bool Complete() const { return !budgetHit && !reachedMax; }
};

class Solver {
public:
    static SolveResult Solve(const Puzzle& puzzle, const SolveLimits& limits);
};
