// Pure geometry of the diamond grid: where a coordinate lies in the world, a cell's
// centre and corners, the odd-row rule and the four diagonal neighbours. GridController uses
// these; the level tool and the neighbour-count rule use the neighbour operations.
#pragma once

#include <array>
#include <cstdint>

#include "core/level/grid_coord.h"

// A point in world units (the pure layer's stand-in for engine::Vec2).
struct GridPoint {
    float x = 0;
    float y = 0;
    constexpr bool operator==(const GridPoint&) const = default;
};

// The spacing of the grid's cells (the controller's TileSize setting): w the cell width and the
// distance between the cells of a row, v the vertical unit (the row distance is 0.75 * v).
struct CellSpacing {
    float w = 1.0f;
    float v = 0.75f;
};

// Offset of a cell's centre above the tile position of its coordinate, in world units; it does
// not scale with the spacing.
inline constexpr float kCellCenterOffsetY = 0.25f;

// A row is odd when the lowest bit of y is set in two's complement (-1 and -3 are odd).
constexpr bool IsOddRow(int32_t y) {
    return (static_cast<uint32_t>(y) & 1u) != 0;
}

// GetTilePosbyCoord: x = w * cx (+ w / 2 on odd rows), y = 0.75 * v * cy.
constexpr GridPoint TilePosOf(GridCoord c, CellSpacing size = {}) {
    float x = size.w * static_cast<float>(c.x);
    if (IsOddRow(c.y)) {
        x += size.w / 2.0f;
    }
    return {x, 0.75f * size.v * static_cast<float>(c.y)};
}
constexpr GridPoint TilePosOf(GridCoord c, float w, float v) {
    return TilePosOf(c, CellSpacing{w, v});
}

// The cell's centre: the tile position + (0, 0.25).
constexpr GridPoint CellCenterOf(GridCoord c, CellSpacing size = {}) {
    GridPoint p = TilePosOf(c, size);
    return {p.x, p.y + kCellCenterOffsetY};
}
constexpr GridPoint CellCenterOf(GridCoord c, float w, float v) {
    return CellCenterOf(c, CellSpacing{w, v});
}

// The diamond's corners around `center`, in the order top, left, bottom, right.
constexpr std::array<GridPoint, 4> CellCornersAround(GridPoint center, CellSpacing size = {}) {
    const float dy = 0.75f * size.v;
    const float dx = 0.5f * size.w;
    return {{{center.x, center.y + dy},
             {center.x - dx, center.y},
             {center.x, center.y - dy},
             {center.x + dx, center.y}}};
}
constexpr std::array<GridPoint, 4> CellCornersOf(GridCoord c, CellSpacing size = {}) {
    return CellCornersAround(CellCenterOf(c, size), size);
}
constexpr std::array<GridPoint, 4> CellCornersOf(GridCoord c, float w, float v) {
    return CellCornersOf(c, CellSpacing{w, v});
}

// VirtualGrid.IsContainsPoint's dot-product test over the 4 corners (top, left, bottom, right):
// false as soon as (p - a) . (b - a) < 0 for an edge a -> b. Points on the limits count as
// inside; it is not an exact diamond test (with the default size the top corner fails it).
constexpr bool CornersContainPoint(const std::array<GridPoint, 4>& corners, GridPoint p) {
    for (int i = 0; i < 4; ++i) {
        const GridPoint a = corners[i];
        const GridPoint b = corners[(i + 1) % 4];
        const float dot = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
        if (dot < 0) {
            return false;
        }
    }
    return true;
}

// The four diagonal neighbours; o = 1 on odd rows, 0 on even rows.
constexpr GridCoord DownLeft(GridCoord c) {
    return {c.x - 1 + (IsOddRow(c.y) ? 1 : 0), c.y - 1};
}
constexpr GridCoord DownRight(GridCoord c) {
    return {c.x + (IsOddRow(c.y) ? 1 : 0), c.y - 1};
}
constexpr GridCoord UpLeft(GridCoord c) {
    return {c.x - 1 + (IsOddRow(c.y) ? 1 : 0), c.y + 1};
}
constexpr GridCoord UpRight(GridCoord c) {
    return {c.x + (IsOddRow(c.y) ? 1 : 0), c.y + 1};
}

// The four diagonal neighbours in the order up-left, up-right, down-left, down-right.
constexpr std::array<GridCoord, 4> DiagonalNeighbours(GridCoord c) {
    return {{UpLeft(c), UpRight(c), DownLeft(c), DownRight(c)}};
}
