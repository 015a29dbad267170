// verify: every chapter list and level file of a content folder, each level's own checks, and
// no two levels of a chapter that are the same puzzle up to a move of the board.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/level/chapter_table.h"
#include "solver.h"

class ContentChecker {
public:
    // Every fault found, each naming its file; empty when the content ships.
    static std::vector<std::string> Verify(const std::filesystem::path& content,
                                           const SolveLimits& limits,
                                           ChapterTable chapters = kChapters);
};
