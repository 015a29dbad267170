// How hard a level is to the player who meets it: the search effort to settle it, the
// placements each group has that the game accepts on a board of fixed tiles alone, and the
// share of the first moves (placements that link a group to a fixed tile) that no solution uses.
// Blocks of ten levels are summed up by their medians, which verify requires to rise through a
// chapter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/level/gen/puzzle.h"
#include "core/level/gen/solver.h"

struct LevelDifficulty {
    int32_t level = 0;
    size_t groups = 0;
    size_t tiles = 0;
    size_t movable = 0;
    int64_t solutions = 0;  // over every cell usable on some shape
    bool exact = true;      // the count is complete
    bool budgetHit = false;
    int64_t effort = 0;      // placements tried and options weighed by the full count
    int64_t placements = 0;  // legal placements of the groups on their own, summed
    int64_t firstMoves = 0;  // those that link a group to a fixed tile
    double deadShare = 0;    // share of the first moves that lead to no solution
};

struct BlockDifficulty {
    int32_t first = 0;
    int32_t last = 0;
    double effort = 0;  // medians over the block
    double placements = 0;
    double deadShare = 0;
};

class Difficulty {
public:
    // The bounds every measure is taken with, so that stats and verify agree.
    static SolveLimits Limits();
    // The measures of a puzzle from its counting search (a search with Limits()).
    static LevelDifficulty Of(int32_t level, const Puzzle& puzzle, const SolveResult& count);
    static LevelDifficulty Measure(int32_t level, const Puzzle& puzzle);
    // Medians per block of `size` consecutive rows (the last block may be shorter).
    static std::vector<BlockDifficulty> Blocks(const std::vector<LevelDifficulty>& rows,
                                               size_t size);
    // The first block whose median effort or placements falls below the block before, as a
    // message; none when the difficulty never falls.
    static std::optional<std::string> FirstFall(const std::vector<BlockDifficulty>& blocks);
};
