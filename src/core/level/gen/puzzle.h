// A level as the solver sees it: the board's tiles and their need counts from the pure rule,
// the movable groups, the cells taken by fixed tiles, the river cells and the cells a player can
// use. Built only from levels whose slots keep the grouping rules; anything else is reported.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/level/grid_coord.h"
#include "core/level/level_data.h"
#include "core/level/level_frame.h"
#include "core/level/link_rule.h"

// Which cells a search may use: those usable on every supported screen shape (where a level
// must be solvable) or on at least one of them (where a player may find other solutions).
enum class CellReach {
    EveryShape,
    SomeShape,
};

struct PuzzleGroup {
    int32_t number = 0;         // 1 ... n
    std::vector<size_t> tiles;  // indices into Puzzle::Tiles(), in tile order
    bool hasBridge = false;
    bool hasPlain = false;  // a tile that may not stand on a river cell
};

class Puzzle {
public:
    // The puzzle of a level; on a fault returns false and appends one message per fault.
    static bool Build(const LevelData& level, Puzzle& out, std::vector<std::string>& faults);

    const std::vector<RuleTile>& Tiles() const { return tiles; }
    const std::vector<int32_t>& Need() const { return need; }
    const std::vector<PuzzleGroup>& Groups() const { return groups; }
    const std::vector<size_t>& FixedTiles() const { return fixedTiles; }
    const std::vector<GridCoord>& RiverCells() const { return rivers; }
    const std::vector<GridCoord>& Cells(CellReach reach) const {
        return reach == CellReach::EveryShape ? everyShapeCells : someShapeCells;
    }
    const LevelFrame& Frame() const { return frame; }
    bool IsRiver(GridCoord c) const;

private:
    std::vector<RuleTile> tiles;
    std::vector<int32_t> need;
    std::vector<PuzzleGroup> groups;
    std::vector<size_t> fixedTiles;
    std::vector<GridCoord> rivers;
    std::vector<GridCoord> everyShapeCells;
    std::vector<GridCoord> someShapeCells;
    LevelFrame frame;
};
