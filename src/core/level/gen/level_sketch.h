// A level being drawn: kinds on lattice cells in a bounded design box, kept in the slot order
// the game reads (fixed points, rivers, obstacles and trees, then the groups in number order),
// and written out as a level record. Used by both designers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/level/lattice.h"
#include "core/level/level_data.h"
#include "core/level/slot_type.h"

// The colours the designers give groups, picked by index so that neighbours differ.
inline constexpr SlotType kGroupColors[] = {SlotType::SLOT_YELLOW, SlotType::SLOT_GREEN,
                                            SlotType::SLOT_RED, SlotType::SLOT_BLUE};

class LevelSketch {
public:
    // A box of `width` cells (x extent width - 1) and `rows` rows.
    LevelSketch(int32_t width, int32_t rows) : width(width), rows(rows) {}

    bool InBox(LatticePoint p) const {
        return p.u >= 0 && p.u <= 2 * (width - 1) && p.v >= 0 && p.v < rows;
    }
    static std::array<LatticePoint, 4> Neighbours(LatticePoint p) {
        return {{{p.u - 1, p.v + 1}, {p.u + 1, p.v + 1}, {p.u - 1, p.v - 1}, {p.u + 1, p.v - 1}}};
    }
    // Every cell of the box, bottom row first.
    std::vector<LatticePoint> BoxCells() const;

    bool Taken(LatticePoint p) const { return kinds.count(Key(p)) != 0; }
    bool IsRiverCell(LatticePoint p) const { return river.count(Key(p)) != 0; }
    void AddFixed(SlotType t, LatticePoint p);
    void AddRiver(LatticePoint p);
    void AddObstacle(SlotType t, LatticePoint p);
    void AddTile(int32_t group, SlotType t, LatticePoint p);
    // Changes the kind of a tile already added (a path tile that becomes a bridge).
    void SetKind(LatticePoint p, SlotType t);

    LevelData ToLevel(int32_t chapter, int32_t number, int32_t kind) const;

private:
    static std::pair<int32_t, int32_t> Key(LatticePoint p) { return {p.v, p.u}; }
    struct Entry {
        int32_t order;  // 0 points, 1 rivers, 2 obstacles, 3 + group tiles
        int32_t group;
        LatticePoint p;
    };
    int32_t width;
    int32_t rows;
    std::vector<Entry> entries;
    std::map<std::pair<int32_t, int32_t>, SlotType> kinds;
    std::map<std::pair<int32_t, int32_t>, bool> river;
};
