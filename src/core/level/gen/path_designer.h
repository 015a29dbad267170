// Draws a path level: one or two clean paths (each cell touches only the cells before and after
// it) from a start to an end, waypoints on the way, the cells between fixed points cut into
// groups, rivers crossing the path under bridge tiles, and spikes and trees beside it.
#pragma once

#include <optional>

#include "core/level/gen/random_source.h"
#include "core/level/gen/recipe.h"
#include "core/level/level_data.h"

class PathDesigner {
public:
    // One draw; none when this draw could not make the level (the caller draws again).
    static std::optional<LevelData> Draw(const LevelRecipe& recipe, int32_t chapter,
                                         RandomSource& rng);
};
