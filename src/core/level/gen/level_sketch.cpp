// The level sketch; see level_sketch.h.
#include "core/level/gen/level_sketch.h"

#include <algorithm>

// Keeps a drawing in two forms: maps keyed by cell answer what stands where, and the entry list
// remembers what to write. The Add methods fill both, while SetKind changes only the map. ToLevel
// joins them at the end, so a kind changed after adding still reaches the level.
std::vector<LatticePoint> LevelSketch::BoxCells() const {
    std::vector<LatticePoint> cells;
    for (int32_t v = 0; v < rows; ++v) {
        // Neighbours differ by one in both u and v, so odd rows start at 1. Width 3 gives u = 0,
        // 2, 4 in row 0 and 1, 3 in row 1.
        for (int32_t u = (v & 1); u <= 2 * (width - 1); u += 2) {
            cells.push_back({u, v});
        }
    }
    return cells;
}

void LevelSketch::AddFixed(SlotType t, LatticePoint p) {
    kinds[Key(p)] = t;
    entries.push_back({0, 0, p});
}

// Rivers have their own map because a bridge tile shares their cell, so Taken stays false on a
// bare river cell.
void LevelSketch::AddRiver(LatticePoint p) {
    river[Key(p)] = true;
    entries.push_back({1, 0, p});
}

void LevelSketch::AddObstacle(SlotType t, LatticePoint p) {
    kinds[Key(p)] = t;
    entries.push_back({2, 0, p});
}

void LevelSketch::AddTile(int32_t group, SlotType t, LatticePoint p) {
    kinds[Key(p)] = t;
    entries.push_back({3, group, p});
}

void LevelSketch::SetKind(LatticePoint p, SlotType t) {
    kinds[Key(p)] = t;
}

LevelData LevelSketch::ToLevel(int32_t chapter, int32_t number, int32_t kind) const {
    std::vector<Entry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.group < b.group;
    });
    LevelData level;
    level.c = chapter;
    level.t = kind;
    level.l = number;
    for (const Entry& e : sorted) {
        const GridCoord c = FromLattice(e.p);
        const SlotType t = e.order == 1 ? SlotType::SLOT_RIVER : kinds.at(Key(e.p));
        level.sl.push_back({ToInt(t), e.group, c.x, c.y});
    }
    return level;
}
