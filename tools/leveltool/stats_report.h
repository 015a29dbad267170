// stats: one row per level (groups, tiles, movable tiles, kinds, solutions found, search
// effort, legal placements, first moves that lead nowhere) and a summary per block of ten
// levels, so that the difficulty curve can be read at a glance; optionally the curve as an SVG.
#pragma once

#include <filesystem>
#include <ostream>

#include "core/level/chapter_table.h"
#include "core/level/gen/difficulty.h"

class StatsReport {
public:
    // Writes the report; false when some level could not be read or built. `plot`, when not
    // empty, receives the curve of every chapter.
    static bool Write(const std::filesystem::path& content, std::ostream& out,
                      const std::filesystem::path& plot = {}, ChapterTable chapters = kChapters);
};
