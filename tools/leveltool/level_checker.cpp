// One level's checks; see level_checker.h.
#include "level_checker.h"

#include <algorithm>
#include <unordered_map>

#include "core/level/placement_rule.h"
#include "core/level/play_screen.h"
#include "core/level/slot_type.h"
#include "puzzle.h"

namespace {

// Runs the checks for one level and gathers the broken rules as messages. Check first has
// Puzzle::Build turn the level data into tiles, groups and river cells; if that fails, nothing
// later has a sound board to work on, so it returns at once. The arrangement and tutorial checks
// then append to the same fault list without stopping the run. Last come two searches over
// different sets of cells: one proves that a solution exists, the other counts solutions for the
// caller.
std::string At(GridCoord c) {
    return std::to_string(c.x) + "," + std::to_string(c.y);
}

// The file's own arrangement: every tile on its own free cell, rivers kept, inside the band.
void CheckArrangement(const Puzzle& p, std::vector<std::string>& faults) {
    // Maps each cell to the index of the first tile seen there. emplace leaves an existing entry
    // alone, so three tiles on one cell give two messages, both naming the first tile.
    std::unordered_map<GridCoord, size_t> taken;
    for (size_t i = 0; i < p.Tiles().size(); ++i) {
        const RuleTile& t = p.Tiles()[i];
        const std::string name = ToString(t.type) + " at " + At(t.coord);
        if (auto [it, fresh] = taken.emplace(t.coord, i); !fresh) {
            faults.push_back(name + ": cell already taken by " +
                             ToString(p.Tiles()[it->second].type));
        }
        if (!FitsRiverRule(t.type, p.IsRiver(t.coord))) {
            faults.push_back(name + (IsBridge(t.type) ? ": bridge off a river cell"
                                                      : ": stands on a river cell"));
        }
        if (!p.Frame().InBoardBand(t.coord)) {
            faults.push_back(name + ": outside the board band of the view");
        }
    }
    // Puzzle::Build gathers river cells in a list of their own, so the band rule is applied to
    // that list as well.
    for (GridCoord c : p.RiverCells()) {
        if (!p.Frame().InBoardBand(c)) {
            faults.push_back("SLOT_RIVER at " + At(c) + ": outside the board band of the view");
        }
    }
    for (const PuzzleGroup& g : p.Groups()) {
        std::vector<GridCoord> coords;
        for (size_t t : g.tiles) {
            coords.push_back(p.Tiles()[t].coord);
        }
        // The whole group is tested at once, with the coordinates the file gives it, because the
        // limit is on its extent and not on single tiles.
        if (!p.Frame().GroupFits(coords)) {
            faults.push_back("group " + std::to_string(g.number) +
                             ": too large for a spawn point at this view");
        }
    }
}

// Levels other than 3, 5 and 6 pass untouched. The counters are independent: a type that is both a
// begin and an end adds to both.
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
    // Either side may supply the plural: two begins with one end pass, and only fewer than two of
    // both is a fault.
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
    if (puzzle.Groups().empty()) {
        check.faults.push_back("no movable group: nothing to play");
    }
    if (puzzle.Groups().size() > static_cast<size_t>(play_screen::kSpawnPointCount)) {
        check.faults.push_back(std::to_string(puzzle.Groups().size()) + " groups but only " +
                               std::to_string(play_screen::kSpawnPointCount) + " spawn points");
    }
    CheckArrangement(puzzle, check.faults);
    CheckTutorial(puzzle, number, check.faults);
    // The proof needs just one solution, so it stops at the first. It is held to the cells usable
    // on every screen shape, so that the level can be solved whatever the device.
    SolveLimits proofLimits = limits;
    proofLimits.maxSolutions = 1;
    proofLimits.keepSolutions = 1;
    proofLimits.reach = CellReach::EveryShape;
    check.proof = Solver::Solve(puzzle, proofLimits);
    // The count keeps the caller's limit on solutions and uses the wider set of cells, so a second
    // solution that only some screens allow is still counted.
    SolveLimits countLimits = limits;
    countLimits.reach = CellReach::SomeShape;
    check.solve = Solver::Solve(puzzle, countLimits);
    if (check.solve.ruleMismatch || check.proof.ruleMismatch) {
        check.faults.push_back("solver found a board the solved check rejects (tool fault)");
    }
    // A count of zero has two meanings: with budgetHit the search broke off and proves nothing,
    // without it the search ran to its end and found no solution.
    if (check.proof.count == 0) {
        check.faults.push_back(check.proof.budgetHit
                                   ? "solvability unknown: search budget of " +
                                         std::to_string(limits.nodeBudget) + " nodes hit"
                                   : "unsolvable: no placement of the groups on the cells "
                                     "usable on every screen shape solves it");
    }
    return check;
}
