// The region designer; see region_designer.h.
#include "core/level/gen/region_designer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "core/level/gen/design_size.h"
#include "core/level/gen/level_sketch.h"

namespace {

using Cell = std::pair<int32_t, int32_t>;  // v, u
using CellSet = std::set<Cell>;

constexpr uint64_t kLongRiver = ChanceOf(0.6);

// Cell holds v first so that the ordered sets run row by row from the bottom; LatticePoint takes u
// first, hence the swap.
LatticePoint Pt(Cell c) {
    return {c.second, c.first};
}
Cell Key(LatticePoint p) {
    return {p.v, p.u};
}

int32_t NeighboursIn(const CellSet& set, LatticePoint p) {
    int32_t n = 0;
    for (LatticePoint q : LevelSketch::Neighbours(p)) {
        n += set.count(Key(q)) ? 1 : 0;
    }
    return n;
}

// A compact region grown from the box's middle: cells touching more of the region are likelier.
std::optional<CellSet> Grow(const LevelSketch& box, int32_t size, RandomSource& rng) {
    const std::vector<LatticePoint> all = box.BoxCells();
    // Keep one free ring inside the box for the outline.
    auto inner = [&](LatticePoint p) {
        for (LatticePoint q : LevelSketch::Neighbours(p)) {
            if (!box.InBox(q)) {
                return false;
            }
        }
        return true;
    };
    std::vector<LatticePoint> starts;
    for (LatticePoint p : all) {
        if (inner(p)) {
            starts.push_back(p);
        }
    }
    // An inner cell needs a row below and a row above, so a box of fewer than three rows ends
    // here.
    if (starts.empty()) {
        return std::nullopt;
    }
    CellSet region{Key(starts[starts.size() / 2])};
    while (static_cast<int32_t>(region.size()) < size) {
        // Rebuilt for every added cell, as each addition changes its neighbours' counts. The map
        // holds a cell once even when several region cells touch it.
        std::map<Cell, int32_t> frontier;
        for (Cell c : region) {
            for (LatticePoint q : LevelSketch::Neighbours(Pt(c))) {
                if (inner(q) && !region.count(Key(q))) {
                    frontier[Key(q)] = NeighboursIn(region, q);
                }
            }
        }
        if (frontier.empty()) {
            return std::nullopt;
        }
        int64_t total = 0;
        for (const auto& [c, n] : frontier) {
            // Cubing favours cells that fill notches. Counts 1, 2 and 3 weigh 1, 8 and 27, a total
            // of 36: a pick of 0 takes the first, 1 to 8 the second and 9 to 35 the third.
            total += n * n * n;
        }
        int64_t pick = rng.Int(0, static_cast<int32_t>(total) - 1);
        for (const auto& [c, n] : frontier) {
            pick -= n * n * n;
            if (pick < 0) {
                region.insert(c);
                break;
            }
        }
    }
    return region;
}

// Cuts the region into `groups` connected pieces grown together from spread-out seeds.
std::optional<std::vector<CellSet>> Split(const CellSet& region, int32_t groups,
                                          RandomSource& rng) {
    std::vector<Cell> cells(region.begin(), region.end());
    rng.Shuffle(cells);
    std::vector<CellSet> pieces;
    CellSet taken;
    // Seeds: each as far from the earlier ones as a few random tries find.
    for (int32_t g = 0; g < groups; ++g) {
        // When all twelve tries hit taken cells this fallback remains, and it may be taken itself,
        // so it is tested again below.
        Cell best = cells[0];
        int32_t bestDist = -1;
        for (int t = 0; t < 12; ++t) {
            const Cell c = rng.Pick(cells);
            if (taken.count(c)) {
                continue;
            }
            // With no earlier seed the distance stays at this large value, so the first try wins.
            int32_t d = 1 << 20;
            for (const CellSet& p : pieces) {
                for (Cell o : p) {
                    d = std::min(d, std::abs(o.first - c.first) + std::abs(o.second - c.second));
                }
            }
            if (d > bestDist) {
                bestDist = d;
                best = c;
            }
        }
        if (taken.count(best)) {
            return std::nullopt;
        }
        pieces.push_back({best});
        taken.insert(best);
    }
    const size_t target = region.size() / static_cast<size_t>(groups);
    while (taken.size() < region.size()) {
        // Grow the smallest piece that can grow.
        std::vector<size_t> order(pieces.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // Shuffling before the stable sort lets chance decide between pieces of equal size.
        rng.Shuffle(order);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return pieces[a].size() < pieces[b].size(); });
        bool grew = false;
        for (size_t i : order) {
            std::vector<Cell> edge;
            for (Cell c : pieces[i]) {
                for (LatticePoint q : LevelSketch::Neighbours(Pt(c))) {
                    if (region.count(Key(q)) && !taken.count(Key(q))) {
                        // A cell is listed once for each cell of the piece it touches, which makes
                        // closer-fitting cells likelier.
                        edge.push_back(Key(q));
                    }
                }
            }
            if (edge.empty()) {
                continue;
            }
            const Cell c = rng.Pick(edge);
            pieces[i].insert(c);
            taken.insert(c);
            grew = true;
            break;
        }
        if (!grew) {
            return std::nullopt;
        }
    }
    // A walled-in piece stops growing and leaves its share to the others. For 24 cells in 5 groups
    // the target is 4, so a piece of 10 or more rejects the draw.
    for (const CellSet& p : pieces) {
        if (p.size() > 2 * target + 1) {
            return std::nullopt;
        }
    }
    return pieces;
}

}  // namespace

// Places things in order of need: region, pieces, fixed points, rivers, tiles, fence, then extra
// trees. Any step without room returns none. The order of the random draws is part of the result,
// so adding or moving one changes the level a seed gives.
std::optional<LevelData> RegionDesigner::Draw(const LevelRecipe& r, int32_t chapter,
                                              RandomSource& rng) {
    const int32_t width = r.width > 0 ? r.width : DesignSize::WidthFor(r.tiles + 4);
    // A given height can only lower the row count; RowsFor remains the upper bound.
    const int32_t rows = std::min(r.rows > 0 ? r.rows : 99, DesignSize::RowsFor(width));
    LevelSketch sketch(width, rows);
    const std::optional<CellSet> region = Grow(sketch, r.tiles, rng);
    if (!region) {
        return std::nullopt;
    }
    const auto pieces = Split(*region, r.groups, rng);
    if (!pieces) {
        return std::nullopt;
    }
    // The outline: cells touching the region. Starts and ends first, then waypoints, then the
    // fence of trees and spikes up to the recipe's share.
    std::vector<Cell> ring;
    for (LatticePoint p : sketch.BoxCells()) {
        if (!region->count(Key(p)) && NeighboursIn(*region, p) > 0) {
            ring.push_back(Key(p));
        }
    }
    rng.Shuffle(ring);
    // For instance, 5000 over a ring of 13 cells gives 7.
    const size_t fixedCount = OutlineShare(r.outline, ring.size());
    std::vector<SlotType> kinds{SlotType::BEGIN, SlotType::SLOT_END};
    if (r.starts > 1) {
        kinds.push_back(SlotType::BEGIN_SUB);
        kinds.push_back(SlotType::SLOT_END_SUB);
    }
    for (int32_t i = 0; i < r.points; ++i) {
        kinds.push_back(SlotType::SLOT_POINT);
    }
    if (kinds.size() > ring.size()) {
        return std::nullopt;
    }
    // `next` runs on into the fence loop, so no ring cell is handed out twice.
    size_t next = 0;
    for (SlotType k : kinds) {
        sketch.AddFixed(k, Pt(ring[next++]));
    }
    // Rivers: a region cell under a bridge, the river running on out through the outline.
    std::set<Cell> bridges;
    for (int32_t i = 0; i < r.rivers; ++i) {
        std::vector<std::pair<Cell, LatticePoint>> exits;
        for (Cell c : *region) {
            for (LatticePoint q : LevelSketch::Neighbours(Pt(c))) {
                // The region is tested separately because its tiles are not in the sketch yet, so
                // Taken would call them free. Skipping used bridges keeps one river to a bridge.
                if (!region->count(Key(q)) && !sketch.Taken(q) && !sketch.IsRiverCell(q) &&
                    !bridges.count(c)) {
                    exits.emplace_back(c, q);
                }
            }
        }
        if (exits.empty()) {
            return std::nullopt;
        }
        const auto [c, q] = rng.Pick(exits);
        bridges.insert(c);
        sketch.AddRiver(Pt(c));
        sketch.AddRiver(q);
        // One more step in the same direction: from c at u 4, v 2 through q at 5, 3 to 6, 4. The
        // chance is tested last, so a random number is drawn only when that cell is open.
        const LatticePoint beyond{2 * q.u - c.second, 2 * q.v - c.first};
        if (sketch.InBox(beyond) && !sketch.Taken(beyond) && !region->count(Key(beyond)) &&
            !sketch.IsRiverCell(beyond) && rng.Chance(kLongRiver)) {
            sketch.AddRiver(beyond);
        }
    }
    int32_t colour = rng.Int(0, 3);
    for (size_t g = 0; g < pieces->size(); ++g) {
        // Adding 1 to 3 modulo 4 never lands on the previous colour: 2 plus 3 gives 1.
        colour = (colour + rng.Int(1, 3)) % 4;
        for (Cell c : (*pieces)[g]) {
            // Groups count from 1, since 0 marks fixed tiles.
            sketch.AddTile(static_cast<int32_t>(g) + 1,
                           bridges.count(c) ? SlotType::SLOT_BRIDGE_H : kGroupColors[colour],
                           Pt(c));
        }
    }
    const SlotType fence[] = {SlotType::SLOT_DECO_TREE_1, SlotType::SLOT_DECO_TREE_2,
                              SlotType::SLOT_SPIKE_1};
    int32_t spikes = r.spikes;
    // The share includes the fixed points already placed. With a share of 7 and 3 points,
    // positions 3 to 6 are visited; river cells among them are skipped without replacement. A
    // share below the number of points adds no fence.
    for (; next < std::max(fixedCount, kinds.size()) && next < ring.size(); ++next) {
        const LatticePoint p = Pt(ring[next]);
        if (sketch.Taken(p) || sketch.IsRiverCell(p)) {
            continue;
        }
        // Spikes go first until the recipe's count is used up, then the remaining places get
        // trees.
        sketch.AddObstacle(spikes-- > 0 ? SlotType::SLOT_SPIKE_2 : fence[rng.Int(0, 1)], p);
    }
    // Extra trees anywhere free in the box.
    std::vector<LatticePoint> open;
    for (LatticePoint p : sketch.BoxCells()) {
        if (!sketch.Taken(p) && !sketch.IsRiverCell(p) && !region->count(Key(p))) {
            open.push_back(p);
        }
    }
    rng.Shuffle(open);
    for (int32_t i = 0; i < r.trees && i < static_cast<int32_t>(open.size()); ++i) {
        sketch.AddObstacle(fence[rng.Int(0, 1)], open[static_cast<size_t>(i)]);
    }
    // Levels 1, 2, 3, 5 and 6 are written with kind 1, the others with 0.
    const bool tutorial = r.l <= 6 && r.l != 4;
    return sketch.ToLevel(chapter, r.l, tutorial ? 1 : 0);
}
