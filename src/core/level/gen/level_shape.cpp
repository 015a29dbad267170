// Canonical level content; see level_shape.h.
#include "core/level/gen/level_shape.h"

#include <algorithm>
#include <climits>
#include <map>

#include "core/level/lattice.h"
#include "core/level/link_rule.h"
#include "core/level/slot_type.h"

// Reduces a level to sorted cell lists that can be compared directly. It finds an anchor cell,
// measures every tile and river from it, and files each cell under the fixed list or its group.
// Sorting then removes the slot order, and dropping the map's keys removes the group numbers.
LevelShape LevelShape::Of(const LevelData& level) {
    LevelShape shape;
    int32_t minV = INT32_MAX;
    int32_t minU = INT32_MAX;
    for (const SlotData& s : level.sl) {
        const LatticePoint p = ToLattice(s.Coord());
        minV = std::min(minV, p.v);
    }
    // A second pass, as minU counts only in the lowest row. Cells further left higher up get a
    // negative u: (v, u) cells (2, 4) and (3, 1) become (0, 0) and (1, -3).
    for (const SlotData& s : level.sl) {
        const LatticePoint p = ToLattice(s.Coord());
        if (p.v == minV) {
            minU = std::min(minU, p.u);
        }
    }
    // (minU, minV) is a cell, so the move onto the origin is a lattice step.
    auto cell = [&](GridCoord c, SlotType t) {
        const LatticePoint p = ToLattice(c);
        return Cell{p.v - minV, p.u - minU, ToInt(t)};
    };
    std::map<int32_t, std::vector<Cell>> byGroup;
    for (const RuleTile& t : BuildRuleTiles(level.sl)) {
        (t.group == 0 ? shape.fixed : byGroup[t.group]).push_back(cell(t.coord, t.type));
    }
    for (const SlotData& s : level.sl) {
        if (IsRiver(s.Type())) {
            shape.fixed.push_back(cell(s.Coord(), s.Type()));
        }
    }
    std::sort(shape.fixed.begin(), shape.fixed.end());
    for (auto& [number, cells] : byGroup) {
        std::sort(cells.begin(), cells.end());
        shape.groups.push_back(std::move(cells));
    }
    std::sort(shape.groups.begin(), shape.groups.end());
    return shape;
}
