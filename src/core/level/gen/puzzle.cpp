// Builds the solver's view of a level; see puzzle.h.
#include "core/level/gen/puzzle.h"

#include <algorithm>
#include <map>

#include "core/level/level_rules.h"
#include "core/level/slot_type.h"
#include "core/level/usable_cells.h"

// Turns a level's slots into the tables a search reads. The slot check comes first, and a failure
// leaves the puzzle empty with the reasons in faults. After that the tiles give the need counts,
// the fixed list and the groups, the slots give the rivers, and the frame gives the usable cells.
bool Puzzle::Build(const LevelData& level, Puzzle& out, std::vector<std::string>& faults) {
    out = Puzzle{};
    // Nothing is computed from a level whose values break the slot rules.
    if (!level_rules::CheckSlots(level, faults)) {
        return false;
    }
    out.frame = LevelFrame::Of(level.sl);
    out.tiles = BuildRuleTiles(level.sl);
    out.need = NeedLinkCounts(out.tiles);
    std::map<int32_t, PuzzleGroup> byNumber;
    for (size_t i = 0; i < out.tiles.size(); ++i) {
        const RuleTile& t = out.tiles[i];
        if (t.group == 0) {
            out.fixedTiles.push_back(i);
            continue;
        }
        // A tile with a negative group stays in tiles, so indices still match, but joins neither
        // the groups nor the fixed tiles.
        if (t.group < 0) {
            continue;
        }
        PuzzleGroup& g = byNumber[t.group];
        g.number = t.group;
        g.tiles.push_back(i);
        (IsBridge(t.type) ? g.hasBridge : g.hasPlain) = true;
    }
    for (auto& [number, group] : byNumber) {
        out.groups.push_back(std::move(group));
    }
    for (const SlotData& s : level.sl) {
        // The leading :: is needed, as the member IsRiver hides the free function here.
        if (::IsRiver(s.Type())) {
            out.rivers.push_back(s.Coord());
        }
    }
    out.everyShapeCells = CellsUsableOnEveryShape(out.frame);
    out.someShapeCells = CellsUsableOnSomeShape(out.frame);
    return true;
}

bool Puzzle::IsRiver(GridCoord c) const {
    return std::find(rivers.begin(), rivers.end(), c) != rivers.end();
}
