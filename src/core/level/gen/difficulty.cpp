// The difficulty measures; see difficulty.h.
#include "core/level/gen/difficulty.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns the counts of a search into figures per level, then sums these up in blocks and compares
// neighbours. Measure searches with Limits() and hands the result to Of; Blocks takes medians over
// consecutive rows; FirstFall walks the blocks in order. Median sorts its own copy, so the
// caller's order stays; it gives 0 for no values and the mean of the middle two for an even count.
template <typename T>
double Median(std::vector<T> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? static_cast<double>(v[n / 2])
                      : (static_cast<double>(v[n / 2 - 1]) + static_cast<double>(v[n / 2])) / 2;
}

}  // namespace

SolveLimits Difficulty::Limits() {
    SolveLimits limits{100, 5'000'000};
    // Of reads counts and flags, not the solutions themselves.
    limits.keepSolutions = 1;
    limits.reach = CellReach::SomeShape;
    return limits;
}

LevelDifficulty Difficulty::Of(int32_t level, const Puzzle& puzzle, const SolveResult& count) {
    LevelDifficulty d;
    d.level = level;
    d.groups = puzzle.Groups().size();
    d.tiles = puzzle.Tiles().size();
    // The sizes are unsigned, so this relies on the fixed tiles being among all tiles: 24 tiles
    // with 4 fixed leave 20.
    d.movable = puzzle.Tiles().size() - puzzle.FixedTiles().size();
    d.solutions = count.count;
    d.exact = count.Complete();
    d.budgetHit = count.budgetHit;
    d.effort = count.nodes + count.examined;
    d.placements = count.placements;
    d.firstMoves = count.firstMoves;
    // 6 dead out of 8 first moves give 0.75; without first moves the share is 0 instead of a
    // division by zero.
    d.deadShare = count.firstMoves > 0 ? static_cast<double>(count.deadFirstMoves) /
                                             static_cast<double>(count.firstMoves)
                                       : 0;
    return d;
}

LevelDifficulty Difficulty::Measure(int32_t level, const Puzzle& puzzle) {
    return Of(level, puzzle, Solver::Solve(puzzle, Limits()));
}

std::vector<BlockDifficulty> Difficulty::Blocks(const std::vector<LevelDifficulty>& rows,
                                                size_t size) {
    std::vector<BlockDifficulty> blocks;
    // A size of 0 would never move `a` forward, so it yields no blocks.
    for (size_t a = 0; size > 0 && a < rows.size(); a += size) {
        // 25 rows in tens give rows 0-9, 10-19 and 20-24.
        const size_t b = std::min(rows.size(), a + size);
        std::vector<int64_t> effort, placements;
        std::vector<double> dead;
        for (size_t i = a; i < b; ++i) {
            effort.push_back(rows[i].effort);
            placements.push_back(rows[i].placements);
            dead.push_back(rows[i].deadShare);
        }
        blocks.push_back(
            {rows[a].level, rows[b - 1].level, Median(effort), Median(placements), Median(dead)});
    }
    return blocks;
}

std::optional<std::string> Difficulty::FirstFall(const std::vector<BlockDifficulty>& blocks) {
    for (size_t i = 1; i < blocks.size(); ++i) {
        const BlockDifficulty& before = blocks[i - 1];
        const BlockDifficulty& now = blocks[i];
        // Effort is compared first, and placements are named only when effort held. Equal medians
        // pass, and the dead share is not compared.
        const char* what = now.effort < before.effort           ? "search effort"
                           : now.placements < before.placements ? "legal placements"
                                                                : nullptr;
        if (what) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "levels %d-%d: median %s %.1f / %.1f falls below levels %d-%d (%.1f / "
                          "%.1f)",
                          now.first, now.last, what, now.effort, now.placements, before.first,
                          before.last, before.effort, before.placements);
            return std::string(text);
        }
    }
    return std::nullopt;
}
