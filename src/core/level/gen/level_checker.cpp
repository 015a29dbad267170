// One level's checks; see level_checker.h.
#include "core/level/gen/level_checker.h"

#include <algorithm>
#include <unordered_map>

#include "core/level/gen/puzzle.h"
#include "core/level/level_rules.h"
#include "core/level/slot_type.h"

namespace {

// Gathers what is wrong with a level as messages in one list and searches the level twice. Check
// builds the puzzle first, and the tutorial tests and both searches share it; when the build fails
// it returns before any search. The later steps only add to the list, so one call can report
// several kinds of fault together.
void CheckTutorial(const Puzzle& p, int32_t number, std::vector<std::string>& faults) {
    int32_t begins = 0, ends = 0, points = 0, bridges = 0;
    for (const RuleTile& t : p.Tiles()) {
        begins += IsBegin(t.type) ? 1 : 0;
        ends += IsEnd(t.type) ? 1 : 0;
        points += t.type == SlotType::SLOT_POINT ? 1 : 0;
        bridges += IsBridge(t.type) ? 1 : 0;
    }
    if (number == 3 && points == 0) {
        faults.push_back("level 3 teaches waypoints but has no SLOT_POINT");
    }
    // Two of either kind are enough: 2 starts with 1 end pass, 1 with 1 fails.
    if (number == 5 && begins < 2 && ends < 2) {
        faults.push_back("level 5 teaches several starts and ends but has one of each");
    }
    if (number == 6 && (p.RiverCells().empty() || bridges == 0)) {
        faults.push_back("level 6 teaches bridges but lacks a river or a bridge");
    }
}

}  // namespace

LevelCheck LevelChecker::Check(const LevelData& level, int32_t number, const SolveLimits& limits) {
    LevelCheck check;
    Puzzle puzzle;
    if (!Puzzle::Build(level, puzzle, check.faults)) {
        return check;
    }
    // The game refuses a level that breaks the board rules; the tool reports them the same.
    level_rules::CheckBoard(level, check.faults);
    CheckTutorial(puzzle, number, check.faults);
    SolveLimits proofLimits = limits;
    // One solution settles that the level can be solved, so this search needs no full count.
    proofLimits.maxSolutions = 1;
    proofLimits.keepSolutions = 1;
    proofLimits.reach = CellReach::EveryShape;
    check.proof = Solver::Solve(puzzle, proofLimits);
    SolveLimits countLimits = limits;
    // The count takes in the cells usable on only some shapes, so that a second solution found
    // there still tells against a bound of one.
    countLimits.reach = CellReach::SomeShape;
    check.solve = Solver::Solve(puzzle, countLimits);
    if (check.solve.ruleMismatch || check.proof.ruleMismatch) {
        check.faults.push_back("solver found a board the solved check rejects (tool fault)");
    }
    if (check.proof.count == 0) {
        // Finding nothing proves the level unsolvable only if the search ran to its end, so a
        // spent budget gets its own message.
        check.faults.push_back(check.proof.budgetHit
                                   ? "solvability unknown: search budget of " +
                                         std::to_string(limits.nodeBudget) + " nodes hit"
                                   : "unsolvable: no placement of the groups on the cells "
                                     "usable on every screen shape solves it");
    }
    return check;
}
