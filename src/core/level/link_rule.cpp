// The neighbour-count rule; see link_rule.h.
#include "core/level/link_rule.h"

#include <algorithm>
#include <limits>

#include "core/level/grid_geometry.h"

// Reduces slots to tiles, counts each tile's diagonal neighbours in the level file's layout, and
// tests whether another layout has the same counts. BuildRuleTiles fixes the tile order, and
// coordinates, needs and cell flags are all matched to tiles by that index. NeedLinkCounts and
// CheckCounts both count through NearTileCount and a CoordIndex, the first over slot coordinates,
// the second over current ones. GetCenterTileCoord stands apart and works on raw slots.
std::vector<RuleTile> BuildRuleTiles(const std::vector<SlotData>& slots) {
    std::vector<RuleTile> tiles;
    tiles.reserve(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotData& s = slots[i];
        if (IsRiver(s.Type())) {
            continue;
        }
        // GetTilebyCoord((x, y), g): the first tile at the coordinate with that group; a
        // negative group accepts any. Levels hold few tiles, so a scan is cheapest here.
        RuleTile* same = nullptr;
        for (RuleTile& t : tiles) {
            if (t.coord == s.Coord() && (s.g < 0 || t.group == s.g)) {
                same = &t;
                break;
            }
        }
        if (same != nullptr) {
            // The tile keeps the group and slot index of the first slot. Even two background slots
            // merged this way become a non-background tile that takes part in the counts.
            same->type = SlotType::SLOT_DUET;
            continue;
        }
        tiles.push_back({s.Type(), s.g, s.Coord(), static_cast<int32_t>(i)});
    }
    return tiles;
}

void CoordIndex::Rebuild(std::span<const GridCoord> coords) {
    entries.clear();
    entries.reserve(coords.size());
    for (size_t i = 0; i < coords.size(); ++i) {
        entries.emplace_back(PackCoord(coords[i]), static_cast<int32_t>(i));
    }
    // Pairs sort by coordinate, then by tile index, so the lowest index comes first among tiles on
    // one cell.
    std::sort(entries.begin(), entries.end());
}

int32_t CoordIndex::FirstAt(GridCoord c) const {
    // The smallest int32 sorts before any real index, so the search lands on the first entry of
    // the cell: with tiles 4 and 7 there, it finds 4.
    const std::pair<uint64_t, int32_t> key{PackCoord(c), std::numeric_limits<int32_t>::min()};
    auto it = std::lower_bound(entries.begin(), entries.end(), key);
    if (it != entries.end() && it->first == key.first) {
        return it->second;
    }
    return -1;
}

std::vector<GridCoord> SlotCoords(std::span<const RuleTile> tiles) {
    std::vector<GridCoord> coords;
    coords.reserve(tiles.size());
    for (const RuleTile& t : tiles) {
        coords.push_back(t.coord);
    }
    return coords;
}

int32_t NearTileCount(std::span<const RuleTile> tiles, const CoordIndex& index, size_t source,
                      GridCoord at, bool sameGroup) {
    int32_t count = 0;
    for (GridCoord n : DiagonalNeighbours(at)) {
        const int32_t j = index.FirstAt(n);
        if (j < 0) {
            continue;
        }
        const RuleTile& other = tiles[static_cast<size_t>(j)];
        // Only the first tile on a cell is asked; if it is background, a later tile there is not
        // counted either.
        if (IsBackground(other.type)) {
            continue;
        }
        // The source tile is read only for this test; otherwise its index has no effect on the
        // count.
        if (sameGroup && other.group != tiles[source].group) {
            continue;
        }
        ++count;
    }
    return count;
}

std::vector<int32_t> NeedLinkCounts(std::span<const RuleTile> tiles) {
    const std::vector<GridCoord> coords = SlotCoords(tiles);
    const CoordIndex index(coords);
    std::vector<int32_t> need(tiles.size(), 0);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Background tiles keep need 0 but stay in the index, where they can hide later tiles on
        // their cell.
        if (!IsBackground(tiles[i].type)) {
            need[i] = NearTileCount(tiles, index, i, tiles[i].coord);
        }
    }
    return need;
}

std::vector<int32_t> NeedLinkCounts(const std::vector<SlotData>& slots) {
    return NeedLinkCounts(BuildRuleTiles(slots));
}

namespace {

bool CheckCounts(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
                 const std::vector<bool>* onCell, std::span<const int32_t> need,
                 CoordIndex& index) {
    // The loop indexes all lists by tile number, so lists of unequal length are refused first.
    if (current.size() != tiles.size() || need.size() != tiles.size() ||
        (onCell != nullptr && onCell->size() != tiles.size())) {
        return false;
    }
    // Must precede the counting, which looks neighbours up at their current coordinates.
    index.Rebuild(current);
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (IsBackground(tiles[i].type)) {
            continue;
        }
        if (onCell != nullptr && !(*onCell)[i]) {
            return false;
        }
        // A need of 0 sets no condition: a tile that had no neighbours in the level file may have
        // some now.
        if (need[i] > 0 && need[i] != NearTileCount(tiles, index, i, current[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsSolved(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
              std::span<const int32_t> need) {
    CoordIndex index;
    return CheckCounts(tiles, current, nullptr, need, index);
}

bool IsSolved(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
              std::span<const int32_t> need, CoordIndex& scratch) {
    return CheckCounts(tiles, current, nullptr, need, scratch);
}

bool IsSolved(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
              const std::vector<bool>& onCell, std::span<const int32_t> need, CoordIndex& scratch) {
    return CheckCounts(tiles, current, &onCell, need, scratch);
}

GridCoord GetCenterTileCoord(const std::vector<SlotData>& slots) {
    if (slots.empty()) {
        return {0, 0};
    }
    // 64 bits, because the span between two int32 extremes does not fit in int32.
    int64_t minX = slots[0].x, maxX = slots[0].x, minY = slots[0].y, maxY = slots[0].y;
    for (const SlotData& s : slots) {
        minX = std::min<int64_t>(minX, s.x);
        maxX = std::max<int64_t>(maxX, s.x);
        minY = std::min<int64_t>(minY, s.y);
        maxY = std::max<int64_t>(maxY, s.y);
    }
    // Spans are non-negative, so / rounds toward zero as intended.
    const int64_t cx = minX + (maxX - minX) / 2;
    // Rows -3 ... 0 span 3, half of which is 1, so the centre is -2: an odd span leans to the
    // lower side.
    const int64_t cy = minY + (maxY - minY) / 2;
    // Squared distances in 64 bits order exactly as the Euclidean ones.
    auto dist2 = [cx, cy](const SlotData& s) {
        const int64_t dx = s.x - cx;
        const int64_t dy = s.y - cy;
        // Each square can reach 2^62 and their sum 2^63, one more than int64 holds, hence the
        // unsigned sum.
        return static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
    };
    const SlotData* best = &slots[0];
    uint64_t bestD = dist2(slots[0]);
    for (const SlotData& s : slots) {
        const uint64_t d = dist2(s);
        // Strictly less, so the earliest slot in the list wins a tie.
        if (d < bestD) {
            best = &s;
            bestD = d;
        }
    }
    return best->Coord();
}
