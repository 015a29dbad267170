// The placement search; see solver.h. The board is a dense window of cells around the usable
// cells so that occupancy and neighbour look-ups are array reads.
#include "core/level/gen/solver.h"

#include <algorithm>
#include <unordered_set>

#include "core/level/gen/random_source.h"
#include "core/level/placement_rule.h"
#include "core/level/slot_type.h"

namespace {

// Counts and collects the boards that solve a puzzle, by backtracking. Run lays out the window,
// lists for each group the placements that the fixed tiles and the river allow, stands the fixed
// tiles and calls Recurse, which alternates with BranchOnTile and BranchOnGroup until no group is
// left and Record checks the board. Place and Unplace keep occupant, tileCell, count and the two
// left-over counters in step, so a branch must undo its own changes before it returns. Budgets and
// the solution limit only raise flags in result; Stop reads them and the recursion unwinds
// normally.
constexpr int32_t kNone = -1;

class Search {
public:
    // Both puzzle and cells refer into the caller's Puzzle, so it must outlive the Search.
    Search(const Puzzle& p, const SolveLimits& l) : puzzle(p), limits(l), cells(p.Cells(l.reach)) {}

    // One run per object: the result is moved out at the end. The window must come first, because
    // the candidate tables take their size from occupant.
    SolveResult Run() {
        BuildWindow();
        BuildCandidates();
        for (size_t g = 0; g < puzzle.Groups().size(); ++g) {
            result.placements += static_cast<int64_t>(candidates[g].size());
            for (const Candidate& cand : candidates[g]) {
                result.firstMoves += cand.linksBoard ? 1 : 0;
            }
            inSolution[g].assign(candidates[g].size(), 0);
        }
        // Starts with each first move counted as dead; Record takes one off the first time a
        // solution uses such a candidate.
        result.deadFirstMoves = result.firstMoves;
        for (size_t g = 0; g < puzzle.Groups().size(); ++g) {
            if (candidates[g].empty()) {
                return std::move(result);
            }
        }
        // A fixed tile outside the window, or on a cell already taken, is left unplaced: its
        // tileCell stays kNone and the search asks no neighbours for it.
        for (size_t t : puzzle.FixedTiles()) {
            const int32_t cell = CellOf(puzzle.Tiles()[t].coord);
            if (cell != kNone && occupant[cell] == kNone) {
                Occupy(t, cell);
            }
        }
        placed.assign(puzzle.Groups().size(), kNone);
        for (const PuzzleGroup& g : puzzle.Groups()) {
            bridgesLeft += g.hasBridge ? 1 : 0;
            plainLeft += g.hasPlain ? 1 : 0;
        }
        if (FeasibleAll()) {
            Recurse(puzzle.Groups().size());
        }
        return std::move(result);
    }

private:
    // One way to place a group: the lattice step and the target cell of each of its tiles.
    struct Candidate {
        LatticeStep step;
        std::vector<int32_t> cells;
        bool linksBoard = false;  // a tile of it touches a fixed tile that takes links
    };

    const Puzzle& puzzle;
    SolveLimits limits;
    const std::vector<GridCoord>& cells;  // where tiles may stand
    SolveResult result;

    int32_t x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<int32_t> occupant;  // tile index or kNone
    std::vector<int32_t> blocked;   // > 0: must stay empty in this branch
    std::vector<char> usable;
    std::vector<char> river;
    std::vector<int32_t> tileCell;  // cell index per tile or kNone
    // Changed only by CountNeighbours; it falls back to 0 when the tile is vacated, so the tile
    // can be placed again without a reset.
    std::vector<int32_t> count;     // current non-background neighbours per tile
    std::vector<std::vector<Candidate>> candidates;
    std::vector<std::vector<int32_t>> candidateAt;  // per group: window cell of anchor -> index
    std::vector<int32_t> placed;                    // candidate index per group or kNone
    std::vector<std::vector<char>> inSolution;      // per group: candidate used by a solution
    // Unplaced groups that hold a bridge, not bridge tiles: a group with two bridges adds one.
    // Fillable reads it for river cells.
    int32_t bridgesLeft = 0;
    int32_t plainLeft = 0;
    std::unordered_set<uint64_t> seen;  // hashes of the boards found

    // Row-major index within the window, kNone outside it. With x0 = -3, y0 = -2 and width 8, (1,
    // 0) becomes 2 * 8 + 4 = 20, and CoordOf turns 20 back into (-3 + 4, -2 + 2).
    int32_t CellOf(GridCoord c) const {
        const int32_t x = c.x - x0;
        const int32_t y = c.y - y0;
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return kNone;
        }
        return y * width + x;
    }
    GridCoord CoordOf(int32_t cell) const { return {x0 + cell % width, y0 + cell / width}; }

    void BuildWindow() {
        std::vector<GridCoord> all = cells;
        for (size_t t : puzzle.FixedTiles()) {
            all.push_back(puzzle.Tiles()[t].coord);
        }
        for (GridCoord c : puzzle.RiverCells()) {
            all.push_back(c);
        }
        if (all.empty()) {
            all.push_back({0, 0});
        }
        int32_t xMin = all[0].x, xMax = all[0].x, yMin = all[0].y, yMax = all[0].y;
        for (GridCoord c : all) {
            xMin = std::min(xMin, c.x);
            xMax = std::max(xMax, c.x);
            yMin = std::min(yMin, c.y);
            yMax = std::max(yMax, c.y);
        }
        // Clamp so that far-off fixed tiles cannot blow up the window.
        xMin = std::max(xMin, -kGridHalfColumns) - 1;
        xMax = std::min(xMax, kGridHalfColumns) + 1;
        yMin = std::max(yMin, -kGridHalfRows) - 1;
        yMax = std::min(yMax, kGridHalfRows) + 1;
        x0 = xMin;
        y0 = yMin;
        width = xMax - xMin + 1;
        height = yMax - yMin + 1;
        const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
        occupant.assign(n, kNone);
        blocked.assign(n, 0);
        usable.assign(n, 0);
        river.assign(n, 0);
        // No kNone check here: a usable cell must lie inside the clamped window, since its index
        // is used directly.
        for (GridCoord c : cells) {
            usable[CellOf(c)] = 1;
        }
        for (GridCoord c : puzzle.RiverCells()) {
            if (const int32_t cell = CellOf(c); cell != kNone) {
                river[cell] = 1;
            }
        }
        tileCell.assign(puzzle.Tiles().size(), kNone);
        count.assign(puzzle.Tiles().size(), 0);
    }

    // Slides each group so that its first tile lands on each usable cell in turn, and keeps the
    // positions where the whole group fits. Cells of fixed tiles are refused here once and for
    // all; clashes with other groups are left to CellsFree.
    void BuildCandidates() {
        const auto& groups = puzzle.Groups();
        candidates.assign(groups.size(), {});
        inSolution.assign(groups.size(), {});
        candidateAt.assign(groups.size(), std::vector<int32_t>(occupant.size(), kNone));
        std::vector<char> fixedCell(occupant.size(), 0);
        std::vector<char> linkCell(occupant.size(), 0);  // a fixed tile that takes links
        for (size_t t : puzzle.FixedTiles()) {
            if (const int32_t cell = CellOf(puzzle.Tiles()[t].coord); cell != kNone) {
                fixedCell[cell] = 1;
                // A background tile, or one with a need of 0, does not make a placement next to it
                // a first move.
                linkCell[cell] = Counts(t) && puzzle.Need()[t] > 0 ? 1 : 0;
            }
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            const std::vector<size_t>& tiles = groups[g].tiles;
            const GridCoord anchor = puzzle.Tiles()[tiles[0]].coord;
            for (GridCoord target : cells) {
                Candidate cand;
                cand.step = StepBetween(anchor, target);
                bool ok = true;
                for (size_t t : tiles) {
                    const int32_t cell = CellOf(Translate(puzzle.Tiles()[t].coord, cand.step));
                    if (cell == kNone || !usable[cell] || fixedCell[cell] ||
                        !FitsRiverRule(puzzle.Tiles()[t].type, river[cell] != 0)) {
                        ok = false;
                        break;
                    }
                    cand.cells.push_back(cell);
                    for (GridCoord n : DiagonalNeighbours(CoordOf(cell))) {
                        const int32_t nc = CellOf(n);
                        cand.linksBoard =
                            cand.linksBoard || (Counts(t) && nc != kNone && linkCell[nc]);
                    }
                }
                // The index is read before the push, so it is the one the candidate is about to
                // get. A refused target keeps kNone, which OptionsAt takes as no way to stand
                // there.
                if (ok) {
                    candidateAt[g][CellOf(target)] = static_cast<int32_t>(candidates[g].size());
                    candidates[g].push_back(std::move(cand));
                }
            }
        }
    }

    bool Counts(size_t tile) const { return !IsBackground(puzzle.Tiles()[tile].type); }

    // The tile must not be standing yet and the cell must be empty. Of two neighbours, the one
    // placed second adds the meeting for both, so the order of calls does not change the counts.
    void Occupy(size_t tile, int32_t cell) {
        occupant[cell] = static_cast<int32_t>(tile);
        tileCell[tile] = cell;
        CountNeighbours(tile, cell, +1);
    }

    // Undoes Occupy in any order: the first of two neighbours to leave takes their meeting away,
    // and the second then finds that cell empty.
    void Vacate(size_t tile) {
        const int32_t cell = tileCell[tile];
        CountNeighbours(tile, cell, -1);
        occupant[cell] = kNone;
        tileCell[tile] = kNone;
    }

    // A tile on `cell` and each placed diagonal neighbour count each other (background tiles
    // count for nobody): `step` adds a tile's meetings or takes them away.
    void CountNeighbours(size_t tile, int32_t cell, int32_t step) {
        const bool counts = Counts(tile);
        for (GridCoord n : DiagonalNeighbours(CoordOf(cell))) {
            const int32_t nc = CellOf(n);
            if (nc == kNone || occupant[nc] == kNone) {
                continue;
            }
            const auto other = static_cast<size_t>(occupant[nc]);
            if (counts) {
                count[other] += step;
            }
            if (Counts(other)) {
                count[tile] += step;
            }
        }
    }

    bool Over(size_t tile) const {
        const int32_t need = puzzle.Need()[tile];
        return need > 0 && count[tile] > need;
    }

    bool CellsFree(const Candidate& cand) const {
        for (int32_t cell : cand.cells) {
            if (occupant[cell] != kNone || blocked[cell] > 0) {
                return false;
            }
        }
        return true;
    }

    // Places group g by candidate c when no count overshoots; false (and nothing placed) if not.
    bool Place(size_t g, int32_t c) {
        ++result.nodes;
        const Candidate& cand = candidates[g][static_cast<size_t>(c)];
        if (!CellsFree(cand)) {
            return false;
        }
        const std::vector<size_t>& tiles = puzzle.Groups()[g].tiles;
        // The whole group goes down before the check, because its tiles can be neighbours of each
        // other.
        for (size_t i = 0; i < tiles.size(); ++i) {
            Occupy(tiles[i], cand.cells[i]);
        }
        bool ok = true;
        // Only the tiles just placed and their neighbours had a count raised, so no other tile can
        // newly overshoot.
        for (size_t i = 0; i < tiles.size() && ok; ++i) {
            if (Over(tiles[i])) {
                ok = false;
                break;
            }
            for (GridCoord n : DiagonalNeighbours(CoordOf(cand.cells[i]))) {
                const int32_t nc = CellOf(n);
                if (nc != kNone && occupant[nc] != kNone &&
                    Over(static_cast<size_t>(occupant[nc]))) {
                    ok = false;
                    break;
                }
            }
        }
        if (!ok) {
            for (size_t t : tiles) {
                Vacate(t);
            }
            return false;
        }
        placed[g] = c;
        bridgesLeft -= puzzle.Groups()[g].hasBridge ? 1 : 0;
        plainLeft -= puzzle.Groups()[g].hasPlain ? 1 : 0;
        return true;
    }

    void Unplace(size_t g) {
        for (size_t t : puzzle.Groups()[g].tiles) {
            Vacate(t);
        }
        placed[g] = kNone;
        bridgesLeft += puzzle.Groups()[g].hasBridge ? 1 : 0;
        plainLeft += puzzle.Groups()[g].hasPlain ? 1 : 0;
    }

    // A loose test: it asks whether some unplaced group has the right kind of tile for the cell,
    // not whether that group would fit, so a yes is no promise that the cell can be filled.
    bool Fillable(int32_t cell) const {
        if (cell == kNone || !usable[cell] || occupant[cell] != kNone || blocked[cell] > 0) {
            return false;
        }
        return river[cell] ? bridgesLeft > 0 : plainLeft > 0;
    }

    // Negative when the count is already past the need; callers treat that like 0. A need of 3
    // with count 1 gives 2.
    int32_t Deficit(size_t tile) const {
        const int32_t need = puzzle.Need()[tile];
        return need > 0 ? need - count[tile] : 0;
    }

    // Every standing tile can still reach its count through the cells left free.
    bool FeasibleAll() const {
        for (size_t t = 0; t < tileCell.size(); ++t) {
            if (tileCell[t] == kNone) {
                continue;
            }
            const int32_t deficit = Deficit(t);
            if (deficit <= 0) {
                continue;
            }
            int32_t free = 0;
            for (GridCoord n : DiagonalNeighbours(CoordOf(tileCell[t]))) {
                free += Fillable(CellOf(n)) ? 1 : 0;
            }
            // A need of 3 with count 1 and a single fillable cell fails: 1 < 2. Each tile is
            // judged alone, though two may depend on the same cell, so passing does not prove that
            // a solution exists.
            if (free < deficit) {
                return false;
            }
        }
        return true;
    }

    // The (group, candidate) pairs that put a tile of an unplaced group on `cell`.
    void OptionsAt(int32_t cell, std::vector<std::pair<size_t, int32_t>>& out) const {
        out.clear();
        const GridCoord target = CoordOf(cell);
        for (size_t g = 0; g < placed.size(); ++g) {
            if (placed[g] != kNone) {
                continue;
            }
            const std::vector<size_t>& tiles = puzzle.Groups()[g].tiles;
            const GridCoord anchor = puzzle.Tiles()[tiles[0]].coord;
            // Each tile of the group is tried on the cell in turn: the step that brings it there
            // also moves the anchor, and candidateAt turns the anchor's cell into the candidate.
            // One group can thus give several options for one cell.
            for (size_t t : tiles) {
                const LatticeStep step = StepBetween(puzzle.Tiles()[t].coord, target);
                const int32_t anchorCell = CellOf(Translate(anchor, step));
                if (anchorCell == kNone) {
                    continue;
                }
                const int32_t c = candidateAt[g][static_cast<size_t>(anchorCell)];
                if (c != kNone && CellsFree(candidates[g][static_cast<size_t>(c)])) {
                    out.emplace_back(g, c);
                }
            }
        }
    }

    bool Stop() const { return result.budgetHit || result.reachedMax; }

    void Recurse(size_t left) {
        if (Stop()) {
            return;
        }
        // Tested before a finished board is recorded, so a board reached with the budget spent is
        // not counted; budgetHit then tells the caller that the count may be incomplete.
        if (result.nodes >= limits.nodeBudget || result.examined >= limits.weighBudget) {
            result.budgetHit = true;
            return;
        }
        if (left == 0) {
            Record();
            return;
        }
        // The standing tile with a deficit whose free neighbour cells offer the fewest options.
        std::vector<std::pair<size_t, int32_t>> options;
        // Stays -1 when no standing tile lacks a neighbour, which is different from 0: a tile that
        // lacks one and has no option.
        int64_t bestOptions = -1;
        size_t bestTile = 0;
        for (size_t t = 0; t < tileCell.size(); ++t) {
            if (tileCell[t] == kNone || Deficit(t) <= 0) {
                continue;
            }
            int64_t total = 0;
            for (GridCoord n : DiagonalNeighbours(CoordOf(tileCell[t]))) {
                const int32_t nc = CellOf(n);
                if (Fillable(nc)) {
                    OptionsAt(nc, options);
                    total += static_cast<int64_t>(options.size());
                    // Weighing the options is search work too.
                    result.examined += static_cast<int64_t>(options.size());
                }
            }
            if (bestOptions < 0 || total < bestOptions) {
                bestOptions = total;
                bestTile = t;
            }
        }
        if (bestOptions == 0) {
            return;
        }
        if (bestOptions > 0) {
            BranchOnTile(bestTile, left);
            return;
        }
        BranchOnGroup(left);
    }

    // The tile needs at least one more neighbour, so some free cell around it must be filled. With
    // free cells A, B and C the branches are: A filled; A empty and B filled; A and B empty and C
    // filled.
    void BranchOnTile(size_t tile, size_t left) {
        std::vector<int32_t> blockedHere;
        std::vector<std::pair<size_t, int32_t>> options;
        for (GridCoord n : DiagonalNeighbours(CoordOf(tileCell[tile]))) {
            const int32_t nc = CellOf(n);
            if (!Fillable(nc)) {
                continue;
            }
            OptionsAt(nc, options);
            for (auto [g, c] : options) {
                if (Place(g, c)) {
                    if (FeasibleAll()) {
                        Recurse(left - 1);
                    }
                    // Runs before the Stop test, so the board is restored even when the search is
                    // ending.
                    Unplace(g);
                }
                if (Stop()) {
                    break;
                }
            }
            if (Stop()) {
                break;
            }
            // Later branches leave this cell empty, so no board is found twice.
            ++blocked[nc];
            blockedHere.push_back(nc);
            // If keeping this cell empty already starves a standing tile, the remaining cells
            // cannot give a solution either.
            if (!FeasibleAll()) {
                break;
            }
        }
        // Also reached after a break; a block left behind would hide cells from the callers' other
        // branches.
        for (int32_t nc : blockedHere) {
            --blocked[nc];
        }
    }

    // No standing tile lacks a neighbour: place the unplaced group with the fewest free ways.
    void BranchOnGroup(size_t left) {
        size_t best = placed.size();
        size_t bestCount = 0;
        for (size_t g = 0; g < placed.size(); ++g) {
            if (placed[g] != kNone) {
                continue;
            }
            size_t n = 0;
            for (const Candidate& cand : candidates[g]) {
                n += CellsFree(cand) ? 1 : 0;
            }
            // Scanning the candidates is search effort too.
            result.nodes += static_cast<int64_t>(candidates[g].size() / 16);
            if (best == placed.size() || n < bestCount) {
                best = g;
                bestCount = n;
            }
        }
        if (best == placed.size()) {
            return;
        }
        // Trying the candidates of one group is enough: a solution has to place it somewhere, and
        // two candidates never give the same position.
        for (size_t c = 0; c < candidates[best].size() && !Stop(); ++c) {
            if (Place(best, static_cast<int32_t>(c))) {
                if (FeasibleAll()) {
                    Recurse(left - 1);
                }
                Unplace(best);
            }
        }
    }

    void Record() {
        std::vector<GridCoord> coords(puzzle.Tiles().size());
        for (size_t t = 0; t < coords.size(); ++t) {
            coords[t] = tileCell[t] == kNone ? puzzle.Tiles()[t].coord : CoordOf(tileCell[t]);
        }
        if (!IsSolved(puzzle.Tiles(), coords, puzzle.Need())) {
            result.ruleMismatch = true;
            return;
        }
        // Done before the duplicate test below: a board with equal groups swapped is no new
        // solution, but its candidates still count as used.
        for (size_t g = 0; g < placed.size(); ++g) {
            const auto c = static_cast<size_t>(placed[g]);
            if (!inSolution[g][c] && candidates[g][c].linksBoard) {
                --result.deadFirstMoves;
            }
            inSolution[g][c] = 1;
        }
        // Boards that differ only by swapping equal groups are one solution to the player.
        std::vector<std::pair<uint64_t, int32_t>> key;
        for (const PuzzleGroup& g : puzzle.Groups()) {
            for (size_t t : g.tiles) {
                key.emplace_back(PackCoord(coords[t]), ToInt(puzzle.Tiles()[t].type));
            }
        }
        // The hash is chained, so order matters; sorting gives two boards with equal groups
        // swapped the same hash. Fixed tiles are left out because they stand alike on each board.
        std::sort(key.begin(), key.end());
        uint64_t hash = 0;
        for (const auto& [cell, kind] : key) {
            hash = MixBits(
                hash ^ MixBits(cell ^ (static_cast<uint64_t>(static_cast<uint32_t>(kind)) << 20)));
        }
        if (!seen.insert(hash).second) {
            return;
        }
        ++result.count;
        // With maxSolutions at 10, the tenth distinct board raises the flag; it is still kept
        // below if keepSolutions allows.
        if (result.count >= limits.maxSolutions) {
            result.reachedMax = true;
        }
        if (static_cast<int64_t>(result.solutions.size()) >= limits.keepSolutions) {
            return;
        }
        Solution s;
        for (size_t g = 0; g < placed.size(); ++g) {
            const Candidate& cand = candidates[g][static_cast<size_t>(placed[g])];
            GroupPlacement gp;
            gp.group = puzzle.Groups()[g].number;
            gp.step = cand.step;
            for (int32_t cell : cand.cells) {
                gp.coords.push_back(CoordOf(cell));
            }
            s.groups.push_back(std::move(gp));
        }
        result.solutions.push_back(std::move(s));
    }
};

}  // namespace

SolveResult Solver::Solve(const Puzzle& puzzle, const SolveLimits& limits) {
    Search search(puzzle, limits);
    return search.Run();
}
