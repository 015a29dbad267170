// The diamond-grid geometry is all constexpr in grid_geometry.h; this file checks the documented
// worked examples at compile time so a change of a formula fails the build.
#include "core/level/grid_geometry.h"

static_assert(IsOddRow(1) && IsOddRow(-1) && IsOddRow(-3) && !IsOddRow(0) && !IsOddRow(-2));
static_assert(TilePosOf({0, 1}) == GridPoint{0.5f, 0.5625f});
static_assert(TilePosOf({-1, -1}) == GridPoint{-0.5f, -0.5625f});
static_assert(TilePosOf({2, -2}) == GridPoint{2.0f, -1.125f});
static_assert(DownLeft({3, 2}) == GridCoord{2, 1} && UpRight({3, 1}) == GridCoord{4, 2});
static_assert(DownLeft({0, -1}) == GridCoord{0, -2} && UpRight({0, -1}) == GridCoord{1, 0});
