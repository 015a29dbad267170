// The neighbour-count rule of the board as pure functions, so that the
// board, the level tool's verifier and its solver apply exactly the same rule.
//
// Tiles: the slots in file order, without SLOT_RIVER slots; a slot whose (x, y) matches an
// earlier tile of the same group (any group when the slot's group is negative) makes no tile
// and turns that tile into SLOT_DUET. A tile's need is 0 for background kinds, else the number
// of its four diagonal neighbour coordinates whose FIRST tile (tile order, any group) exists and
// is not background. The level is solved when every non-background tile stands on a cell and
// every tile with need > 0 has exactly that many such neighbours at the current coordinates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/level/grid_coord.h"
#include "core/level/level_data.h"
#include "core/level/slot_type.h"

// One tile of a board as the rule sees it.
struct RuleTile {
    SlotType type = SlotType::NONE;  // may hold an unknown raw value
    int32_t group = 0;
    GridCoord coord;    // the slot's coordinate (the tile's place in the level file's solution)
    int32_t slot = -1;  // index in the slot list of the slot that made the tile
};

// Builds the board's tiles from a level's slots (CreateTiles step 3, without the scene).
std::vector<RuleTile> BuildRuleTiles(const std::vector<SlotData>& slots);

// A small index "coordinate -> first tile there" over a list of coordinates: a sorted vector
// of (packed coordinate, tile index). Rebuild reuses its storage, so a solver that keeps one
// index makes no heap allocation per check once it has grown.
class CoordIndex {
public:
    CoordIndex() = default;
    explicit CoordIndex(std::span<const GridCoord> coords) { Rebuild(coords); }
    void Rebuild(std::span<const GridCoord> coords);
    // The smallest tile index whose coordinate is `c`, or -1.
    int32_t FirstAt(GridCoord c) const;
    size_t size() const { return entries.size(); }

private:
    std::vector<std::pair<uint64_t, int32_t>> entries;
};

// The coordinates of the tiles where the level file puts them.
std::vector<GridCoord> SlotCoords(std::span<const RuleTile> tiles);

// GetNearTileCount: the number of the four diagonal neighbours of `at` whose first tile (looked
// up in `index`, built over the tiles' current coordinates) exists and is not background, and,
// with `sameGroup`, has the group of tile `source`. The board always asks with sameGroup false.
int32_t NearTileCount(std::span<const RuleTile> tiles, const CoordIndex& index, size_t source,
                      GridCoord at, bool sameGroup = false);

// UpdateNeedLinkCountTiles: one count per tile, in tile order, from the slot coordinates.
std::vector<int32_t> NeedLinkCounts(std::span<const RuleTile> tiles);
std::vector<int32_t> NeedLinkCounts(const std::vector<SlotData>& slots);

// IsCorrectConnected with every tile on the cell of its `current` coordinate (one coordinate per
// tile, background tiles included, as they occupy their cells too). False if the sizes differ.
bool IsSolved(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
              std::span<const int32_t> need);
// The same with a caller-kept index (rebuilt here over `current`): no allocation once grown.
bool IsSolved(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
              std::span<const int32_t> need, CoordIndex& scratch);
// The same where onCell[i] tells whether tile i stands on a cell; a non-background tile that
// does not fails the check. A tile off a cell still occupies its `current` coordinate in the
// look-up, as on the board.
bool IsSolved(std::span<const RuleTile> tiles, std::span<const GridCoord> current,
              const std::vector<bool>& onCell, std::span<const int32_t> need, CoordIndex& scratch);

// GetCenterTileCoord: the first slot nearest (strictly, Euclidean) to the centre of the slots'
// bounding box (integer halves rounding toward zero). (0, 0) for an empty list; the caller logs
// the warning "No slots in the group.".
GridCoord GetCenterTileCoord(const std::vector<SlotData>& slots);
