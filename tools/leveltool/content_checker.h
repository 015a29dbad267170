// verify: every chapter list and level file of a content folder, each level's own checks, no
// two levels of a chapter that are the same puzzle up to a move of the board, and the rules of
// a whole chapter: how many levels it holds, difficulty that never falls from one block of
// levels to the next, exactly one solution in its last levels, and tutorial levels as shipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/level/chapter_table.h"
#include "core/level/gen/difficulty.h"
#include "core/level/gen/solver.h"
#include "core/level/level_data.h"

// A level whose content must not change (its tutorial page explains it), by its slots' print.
struct KeptLevel {
    int32_t chapter = 0;
    int32_t level = 0;
    uint64_t print = 0;
};

struct ChapterRules {
    int32_t levels = 100;     // levels a chapter holds; 0 takes any number
    size_t block = 10;        // difficulty medians are compared over blocks of this many levels
    int32_t uniqueTail = 40;  // the last levels, which have exactly one solution
    std::span<const KeptLevel> kept;
};

class ContentChecker {
public:
    // The rules of the shipped chapters.
    static ChapterRules ShippedRules();
    // The print of a level's slots (kinds, groups and coordinates in order).
    static uint64_t PrintOf(const LevelData& level);
    // Every fault found, each naming its file or chapter; empty when the content ships.
    // `limits` bound each level's counting search (at least two solutions, so that one can be
    // told from several).
    static std::vector<std::string> Verify(const std::filesystem::path& content,
                                           const ChapterRules& rules,
                                           const SolveLimits& limits = Difficulty::Limits(),
                                           ChapterTable chapters = kChapters);
};
