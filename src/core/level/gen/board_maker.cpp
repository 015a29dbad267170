// The board maker; see board_maker.h.
#include "core/level/gen/board_maker.h"

#include <utility>
#include <vector>

#include "core/level/gen/difficulty.h"
#include "core/level/gen/path_designer.h"
#include "core/level/gen/puzzle.h"
#include "core/level/gen/region_designer.h"
#include "core/level/level_rules.h"

// Draws candidate boards from one random stream and puts each through a row of tests until one
// passes or the attempts run out. Work repeats TryOne; TryOne either stores the board with its
// check or counts a reason in `rejected`. The generator, attempt count and node total live in the
// object, so a later Work call goes on where the last one stopped.
BoardMaker::BoardMaker(const BoardOrder& order, Filter accept)
    : order(order), accept(std::move(accept)), rng(order.recipe.seed) {}

bool BoardMaker::Work(int64_t allowance) {
    // `nodes` runs over all calls. At 900 with an allowance of 100 the mark is 1000; a candidate
    // that ends at 1400 closes the slice, and the next mark is 1500.
    const int64_t until = nodes + allowance;
    while (!Finished() && nodes < until) {
        TryOne();
    }
    return Finished();
}

void BoardMaker::TryOne() {
    const LevelRecipe& r = order.recipe;
    ++attempt;
    // One node for the draw itself, so that a run of failed draws still ends a slice.
    ++nodes;
    const std::optional<LevelData> level = r.style == LevelStyle::Path
                                               ? PathDesigner::Draw(r, order.chapter, rng)
                                               : RegionDesigner::Draw(r, order.chapter, rng);
    if (!level) {
        ++rejected["the designer could not draw it"];
        return;
    }
    // The board rules first: a candidate that breaks them is not worth a search.
    if (const std::vector<std::string> faults = level_rules::Check(*level); !faults.empty()) {
        Reject(faults.front());
        return;
    }
    // One more than allowed, so that a surplus can show: for a bound of 1 the search may count to
    // 2, which fails the test below.
    SolveLimits limits{r.maxSolutions + 1, order.nodeBudget};
    limits.weighBudget = order.weighBudget;
    LevelCheck found = LevelChecker::Check(*level, r.l, limits);
    nodes += found.solve.nodes + found.proof.nodes + found.solve.examined + found.proof.examined;
    if (!found.faults.empty()) {
        Reject(found.faults.front());
        return;
    }
    // A search that hit its budget has not proven its count, so it is turned down even if it found
    // few solutions.
    if (found.solve.budgetHit || found.solve.count > r.maxSolutions) {
        ++rejected["too many solutions"];
        return;
    }
    if (r.minEffort > 0 || r.minPlacements > 0) {
        Puzzle puzzle;
        std::vector<std::string> ignored;
        Puzzle::Build(*level, puzzle, ignored);
        const LevelDifficulty d = Difficulty::Measure(r.l, puzzle);
        nodes += d.effort;
        if (d.effort < r.minEffort || d.placements < r.minPlacements) {
            ++rejected["easier than the recipe asks"];
            return;
        }
    }
    if (accept && !accept(*level)) {
        ++rejected["same as another level"];
        return;
    }
    board = level;
    check = std::move(found);
}

void BoardMaker::Reject(const std::string& fault) {
    // Counted by the reason alone, without the tile and cell it names.
    const size_t colon = fault.rfind(": ");
    // The last ": " decides, so "a: b: c" is counted as "c"; a fault without one is counted whole.
    ++rejected[fault.substr(colon == std::string::npos ? 0 : colon + 2)];
}

std::optional<LevelData> BoardMaker::Make(const BoardOrder& order) {
    BoardMaker maker(order);
    while (!maker.Work(order.nodeBudget)) {
    }
    return maker.Board();
}

uint64_t BoardDigest(const LevelData& level) {
    uint64_t hash = 0xCBF29CE484222325ull;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the digest between platforms.
    for (const char c : WriteLevelData(level, false)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return hash;
}
