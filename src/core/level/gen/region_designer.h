// Draws a shape level: a compact region of cells cut into connected groups, outlined by fixed
// tiles on the cells around it (starts, ends and waypoints that count its edge, trees and spikes
// that only fence it), so that the groups must fill that very region.
#pragma once

#include <optional>

#include "core/level/gen/random_source.h"
#include "core/level/gen/recipe.h"
#include "core/level/level_data.h"

class RegionDesigner {
public:
    // One draw; none when this draw could not make the level (the caller draws again).
    static std::optional<LevelData> Draw(const LevelRecipe& recipe, int32_t chapter,
                                         RandomSource& rng);
};
