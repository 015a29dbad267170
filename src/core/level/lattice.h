// Translations of the diamond grid's lattice. A group moves rigidly in world space, and odd
// rows sit half a cell to the right, so a move is exact only in half-cell columns: u = 2x + o
// (o = 1 on odd rows) and v = y. Every cell has u and v of the same parity, and a step keeps
// that parity, so a step (du, dv) is a lattice move exactly when du and dv are both even or
// both odd. Pure: used by the level tool's solver and the checks of shipped levels.
#pragma once

#include <cstdint>

#include "core/level/grid_coord.h"
#include "core/level/grid_geometry.h"

// A cell in half-cell columns u and rows v.
struct LatticePoint {
    int32_t u = 0;
    int32_t v = 0;
    constexpr bool operator==(const LatticePoint&) const = default;
};

// A move of the lattice in half-cell columns and rows.
struct LatticeStep {
    int32_t du = 0;
    int32_t dv = 0;
    constexpr bool operator==(const LatticeStep&) const = default;
};

constexpr LatticePoint ToLattice(GridCoord c) {
    return {2 * c.x + (IsOddRow(c.y) ? 1 : 0), c.y};
}

// The cell of a lattice point; u and v must have the same parity (as ToLattice gives).
constexpr GridCoord FromLattice(LatticePoint p) {
    return {(p.u - (IsOddRow(p.v) ? 1 : 0)) / 2, p.v};
}

// True when the step maps cells onto cells.
constexpr bool IsLatticeStep(LatticeStep s) {
    return ((s.du - s.dv) & 1) == 0;
}

// The step that moves `from` onto `to`.
constexpr LatticeStep StepBetween(GridCoord from, GridCoord to) {
    const LatticePoint a = ToLattice(from);
    const LatticePoint b = ToLattice(to);
    return {b.u - a.u, b.v - a.v};
}

// `c` moved by the lattice step `s` (a step for which IsLatticeStep holds).
constexpr GridCoord Translate(GridCoord c, LatticeStep s) {
    const LatticePoint p = ToLattice(c);
    return FromLattice({p.u + s.du, p.v + s.dv});
}

// The world offset of a step with the default cell spacing: half a unit per column, 0.5625 per row.
constexpr GridPoint WorldOffsetOf(LatticeStep s, CellSpacing size = {}) {
    return {0.5f * size.w * static_cast<float>(s.du), 0.75f * size.v * static_cast<float>(s.dv)};
}
