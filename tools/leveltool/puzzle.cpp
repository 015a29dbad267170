// Builds the solver's view of a level; see puzzle.h.
#include "puzzle.h"

#include <algorithm>
#include <map>

#include "core/level/slot_type.h"
#include "core/level/usable_cells.h"

namespace {

// Checks a level's slots and derives from them what the solver works on: rule tiles, link needs,
// movable groups, river cells and the usable cells. Build first tests each slot by itself, then
// sorts the tiles into fixed ones and groups and checks the group numbering. It goes on after a
// fault so that one call reports as many as possible, which means the puzzle is fit for use only
// when Build returns true.
std::string SlotName(size_t index, const SlotData& s) {
    return "slot " + std::to_string(index) + " (" + ToString(s.Type()) + " at " +
           std::to_string(s.x) + "," + std::to_string(s.y) + ")";
}

}  // namespace

bool Puzzle::Build(const LevelData& level, Puzzle& out, std::vector<std::string>& faults) {
    // The list may already hold the caller's messages, so success is judged by whether it grew.
    const size_t before = faults.size();
    out = Puzzle{};
    if (level.sl.empty()) {
        faults.push_back("no slots: a board needs at least one");
        return false;
    }
    for (size_t i = 0; i < level.sl.size(); ++i) {
        const SlotData& s = level.sl[i];
        if (!IsOnGrid(s.Coord())) {
            faults.push_back(SlotName(i, s) + ": outside the grid");
        }
        // The leading :: picks the free function on slot types; inside this class the plain name
        // would find the member that takes a cell. Rivers skip the group rules below.
        if (::IsRiver(s.Type())) {
            continue;
        }
        if (IsStatic(s.Type()) && s.g != 0) {
            faults.push_back(SlotName(i, s) + ": fixed kind with group " + std::to_string(s.g) +
                             " (fixed kinds carry group 0)");
        }
        if (IsMovable(s.Type()) && s.g < 1) {
            faults.push_back(SlotName(i, s) + ": movable kind with group " + std::to_string(s.g) +
                             " (movable kinds carry groups 1 ... n)");
        }
    }
    out.frame = LevelFrame::Of(level.sl);
    out.tiles = BuildRuleTiles(level.sl);
    out.need = NeedLinkCounts(out.tiles);
    // An ordered map, because the numbering check below relies on ascending group numbers.
    std::map<int32_t, PuzzleGroup> byNumber;
    for (size_t i = 0; i < out.tiles.size(); ++i) {
        const RuleTile& t = out.tiles[i];
        if (t.group == 0) {
            out.fixedTiles.push_back(i);
            continue;
        }
        if (t.group < 0) {
            continue;
        }
        PuzzleGroup& g = byNumber[t.group];
        g.number = t.group;
        g.tiles.push_back(i);
        (IsBridge(t.type) ? g.hasBridge : g.hasPlain) = true;
    }
    int32_t expect = 1;
    for (auto& [number, group] : byNumber) {
        if (number != expect) {
            faults.push_back("groups not numbered 1 ... n: group " + std::to_string(expect) +
                             " is missing before group " + std::to_string(number));
            // Resuming at the number found reports each gap once: groups 1, 3, 4 give one fault
            // for 2, and 4 then passes.
            expect = number;
        }
        ++expect;
        out.groups.push_back(std::move(group));
    }
    for (const SlotData& s : level.sl) {
        if (::IsRiver(s.Type())) {
            out.rivers.push_back(s.Coord());
        }
    }
    // Both sets depend on the frame, so they come after it has been computed from the slots.
    out.everyShapeCells = CellsUsableOnEveryShape(out.frame);
    out.someShapeCells = CellsUsableOnSomeShape(out.frame);
    return faults.size() == before;
}

bool Puzzle::IsRiver(GridCoord c) const {
    return std::find(rivers.begin(), rivers.end(), c) != rivers.end();
}
