// stats: one row per level (groups, tiles, movable tiles, kinds, solutions found, search
// effort) and a summary per chapter, so that the difficulty curve can be read at a glance.
#pragma once

#include <filesystem>
#include <ostream>

#include "core/level/chapter_table.h"
#include "solver.h"

class StatsReport {
public:
    // Writes the report; false when some level could not be read or built.
    static bool Write(const std::filesystem::path& content, const SolveLimits& limits,
                      std::ostream& out, ChapterTable chapters = kChapters);
};
