// The difficulty curve of every chapter as an SVG: one panel per measure (search effort on a
// log scale, legal placements, first moves that lead nowhere), one line per chapter through
// its levels and a bold step through its block medians. Plain text, the same for the same input.
#pragma once

#include <string>
#include <vector>

#include "core/level/gen/difficulty.h"

class DifficultyPlot {
public:
    // chapters[i] holds chapter i + 1's levels in order.
    static std::string Svg(const std::vector<std::vector<LevelDifficulty>>& chapters);
};
