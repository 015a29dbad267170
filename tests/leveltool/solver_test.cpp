// The solver on tiny levels with known answers (none, one, several), rivers and bridges, its
// limits, and a cross-check against plain enumeration of every placement on small levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "../../tools/leveltool/content_store.h"
#include "core/level/gen/puzzle.h"
#include "core/level/gen/solver.h"
#include "core/level/lattice.h"

namespace {

constexpr int32_t kBegin = 10, kEnd = 12, kPoint = 13, kYellow = 20, kRed = 22, kBridge = 30,
                  kRiver = 40, kSpike = 41;

Puzzle Make(std::vector<SlotData> slots) {
    LevelData level;
    level.sl = std::move(slots);
    Puzzle p;
    std::vector<std::string> faults;
    EXPECT_TRUE(Puzzle::Build(level, p, faults)) << (faults.empty() ? "" : faults[0]);
    return p;
}

SolveResult SolveAll(const Puzzle& p, int64_t max = 100) {
    return Solver::Solve(p, {max, 1'000'000});
}

// Start, one yellow tile between, end: the tile fits on (0, 1) and on (-1, 1).
std::vector<SlotData> Line() {
    return {{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kEnd, 0, 0, 2}};
}

TEST(SolverTest, SeveralSolutions) {
    const SolveResult r = SolveAll(Make(Line()));
    EXPECT_EQ(r.count, 2);
    EXPECT_TRUE(r.Complete());
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const Solution& s : r.solutions) {
        ASSERT_EQ(s.groups.size(), 1u);
        cells.insert({s.groups[0].coords[0].x, s.groups[0].coords[0].y});
    }
    EXPECT_EQ(cells, (std::set<std::pair<int32_t, int32_t>>{{0, 1}, {-1, 1}}));
}

TEST(SolverTest, OneSolutionWhenASpikeTakesTheOtherCell) {
    auto slots = Line();
    slots.push_back({kSpike, 0, -1, 1});
    const SolveResult r = SolveAll(Make(slots));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.solutions[0].groups[0].step, (LatticeStep{0, 0}));
    EXPECT_EQ(r.solutions[0].groups[0].coords[0], (GridCoord{0, 1}));
}

TEST(SolverTest, NoSolutionWhenBothCellsAreTaken) {
    auto slots = Line();
    slots.push_back({kSpike, 0, -1, 1});
    slots.push_back({kSpike, 0, 0, 1});  // after the tile, so the start still needs one link
    const SolveResult r = SolveAll(Make(slots));
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.Complete());
}

// The start-bridge-end line whose bridge group also carries a loose yellow tile: (-1, 1) would
// link the start and the end as well, so only the river rule keeps the bridge on (0, 1), and
// the plain tile keeps plain cells in play for the search.
std::vector<SlotData> BridgeLine() {
    return {{kBegin, 0, 0, 0},
            {kBridge, 1, 0, 1},
            {kYellow, 1, 3, 1},
            {kRiver, 0, 0, 1},
            {kEnd, 0, 0, 2}};
}

TEST(SolverTest, BridgeOnlyOnRiverAndPlainTilesNeverOnIt) {
    const SolveResult bridge = SolveAll(Make(BridgeLine()));
    EXPECT_EQ(bridge.count, 1);
    ASSERT_FALSE(bridge.solutions.empty());
    EXPECT_EQ(bridge.solutions[0].groups[0].coords[0], (GridCoord{0, 1}));
    const SolveResult plain = SolveAll(Make({{kBegin, 0, 0, 0},
                                             {kYellow, 1, 0, 1},
                                             {kRiver, 0, 0, 1},
                                             {kRiver, 0, -1, 1},
                                             {kEnd, 0, 0, 2}}));
    EXPECT_EQ(plain.count, 0);
}

TEST(SolverTest, OddRowStepKeepsTheGroupRigid) {
    // A two-tile group on an even and an odd row that must move one row up: every tile of a
    // found placement is the file's tile moved by one lattice step.
    const Puzzle p = Make({{kBegin, 0, 0, 1}, {kRed, 1, 0, 2}, {kRed, 1, 1, 3}, {kEnd, 0, 1, 4}});
    const SolveResult r = SolveAll(p);
    ASSERT_GE(r.count, 1);
    for (const Solution& s : r.solutions) {
        const GroupPlacement& g = s.groups[0];
        EXPECT_TRUE(IsLatticeStep(g.step));
        EXPECT_EQ(g.coords[0], Translate({0, 2}, g.step));
        EXPECT_EQ(g.coords[1], Translate({1, 3}, g.step));
    }
}

TEST(SolverTest, LimitsStopTheSearchAndSaySo) {
    const SolveResult capped = SolveAll(Make(Line()), 1);
    EXPECT_EQ(capped.count, 1);
    EXPECT_TRUE(capped.reachedMax);
    EXPECT_FALSE(capped.Complete());
    const SolveResult starved = Solver::Solve(Make({{kBegin, 0, 0, 0},
                                                    {kYellow, 1, 0, 1},
                                                    {kYellow, 2, 1, 2},
                                                    {kPoint, 0, 1, 3},
                                                    {kEnd, 0, 2, 4}}),
                                              {10, 1});
    EXPECT_TRUE(starved.budgetHit);
    EXPECT_FALSE(starved.Complete());
}

TEST(SolverTest, DuetStartAndEndOnOneCell) {
    // Two point slots on one cell make one tile that needs both of its links.
    const SolveResult r = SolveAll(Make({{kBegin, 0, 0, 0},
                                         {kEnd, 0, 0, 0},
                                         {kYellow, 1, -1, 1},
                                         {kYellow, 1, 0, 1},
                                         {kYellow, 1, 0, 2}}));
    EXPECT_GE(r.count, 1);
    EXPECT_TRUE(r.Complete());
}

// Every combination of lattice steps of up to two groups onto the cells of `reach`, checked with
// the pure rule alone.
int64_t Enumerate(const Puzzle& p, CellReach reach) {
    const std::set<uint64_t> cells = [&] {
        std::set<uint64_t> out;
        for (GridCoord c : p.Cells(reach)) {
            out.insert(PackCoord(c));
        }
        return out;
    }();
    std::vector<std::vector<LatticeStep>> steps;
    for (const PuzzleGroup& g : p.Groups()) {
        std::vector<LatticeStep> s;
        for (GridCoord c : p.Cells(reach)) {
            s.push_back(StepBetween(p.Tiles()[g.tiles[0]].coord, c));
        }
        steps.push_back(std::move(s));
    }
    std::set<std::vector<std::pair<uint64_t, int32_t>>> boards;
    std::vector<size_t> pick(steps.size(), 0);
    while (true) {
        std::vector<GridCoord> coords = SlotCoords(p.Tiles());
        std::set<uint64_t> used;
        for (size_t t : p.FixedTiles()) {
            used.insert(PackCoord(coords[t]));
        }
        bool ok = true;
        for (size_t g = 0; g < steps.size() && ok; ++g) {
            for (size_t t : p.Groups()[g].tiles) {
                coords[t] = Translate(p.Tiles()[t].coord, steps[g][pick[g]]);
                ok = ok && cells.contains(PackCoord(coords[t])) &&
                     used.insert(PackCoord(coords[t])).second &&
                     p.IsRiver(coords[t]) == IsBridge(p.Tiles()[t].type);
            }
        }
        if (ok && IsSolved(p.Tiles(), coords, p.Need())) {
            std::vector<std::pair<uint64_t, int32_t>> key;
            for (const PuzzleGroup& g : p.Groups()) {
                for (size_t t : g.tiles) {
                    key.emplace_back(PackCoord(coords[t]), ToInt(p.Tiles()[t].type));
                }
            }
            std::sort(key.begin(), key.end());
            boards.insert(key);
        }
        size_t g = 0;
        while (g < pick.size() && ++pick[g] == steps[g].size()) {
            pick[g++] = 0;
        }
        if (g == pick.size()) {
            break;
        }
    }
    return static_cast<int64_t>(boards.size());
}

TEST(SolverTest, AgreesWithPlainEnumeration) {
    const std::vector<std::vector<SlotData>> levels = {
        Line(),
        {{kBegin, 0, 0, 0}, {kYellow, 1, 0, 1}, {kYellow, 1, 1, 0}, {kEnd, 0, 1, 1}},
        {{kBegin, 0, 0, 0},
         {kRed, 1, 0, 1},
         {kPoint, 0, 1, 2},
         {kYellow, 2, 1, 3},
         {kEnd, 0, 2, 4}},
        {{kBegin, 0, 0, 0},
         {kYellow, 1, 0, 1},
         {kYellow, 1, -1, 1},
         {kRed, 2, 0, 2},
         {kRed, 2, -1, 3},
         {kEnd, 0, 0, 4},
         {kSpike, 0, 1, 2}},
        {{kBegin, 0, 0, 0},
         {kBridge, 1, 0, 1},
         {kYellow, 1, 1, 2},
         {kRiver, 0, 0, 1},
         {kRiver, 0, 1, 0},
         {kRed, 2, 1, 3},
         {kEnd, 0, 2, 4}},
        BridgeLine(),
        // Groups with no link outside themselves float: many boards.
        {{kYellow, 1, 0, 0}, {kYellow, 1, 0, 1}, {kRed, 2, 3, 0}},
    };
    for (CellReach reach : {CellReach::EveryShape, CellReach::SomeShape}) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const Puzzle p = Make(levels[i]);
            SolveLimits limits{1'000'000, 50'000'000};
            limits.reach = reach;
            const SolveResult r = Solver::Solve(p, limits);
            ASSERT_TRUE(r.Complete()) << "level " << i;
            EXPECT_EQ(r.count, Enumerate(p, reach)) << "level " << i;
            EXPECT_FALSE(r.ruleMismatch);
        }
    }
}

// A group dropped on a cell outside the board band stays there, so the board band alone
// misses solutions. Chapter 1 level 4 has a second one just above the band.
TEST(SolverTest, CountsSolutionsOnEveryCellAPlayerCanUse) {
    std::string why;
    const auto text = ContentStore::ReadText(
        std::filesystem::path(QUILLORY_CONTENT_DIR) / "Levels/Chapter_1/level_4.json", why);
    ASSERT_TRUE(text) << why;
    const auto level = ParseLevelData(*text, &why);
    ASSERT_TRUE(level) << why;
    const Puzzle p = Make(level->sl);
    const SolveResult r = Solver::Solve(p, {100, 1'000'000});
    ASSERT_TRUE(r.Complete());
    EXPECT_EQ(r.count, 2);
    const std::vector<GridCoord> blue{{1, 4}, {1, 5}, {2, 6}};
    const std::vector<GridCoord> yellow{{0, 3}, {1, 2}};
    const bool found = std::any_of(r.solutions.begin(), r.solutions.end(), [&](const Solution& s) {
        return s.groups.size() == 2 && s.groups[0].coords == blue && s.groups[1].coords == yellow;
    });
    EXPECT_TRUE(found);
    // (2, 6) lies above the band: the band alone holds only the file's own solution.
    EXPECT_FALSE(p.Frame().InBoardBand({2, 6}));
}

}  // namespace
