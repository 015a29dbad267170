// The content check; see content_checker.h.
#include "content_checker.h"

#include <algorithm>
#include <array>

#include "content_store.h"
#include "core/level/gen/level_checker.h"
#include "core/level/gen/level_shape.h"
#include "core/level/gen/puzzle.h"

namespace {

// The tutorial levels: their pages point at these very tiles.
constexpr std::array<KeptLevel, 10> kTutorialLevels = {{
    {1, 1, 0xbb89480a5e396023ull},
    {1, 2, 0xc953f1ae8e3e9562ull},
    {1, 3, 0xed899ab678d0d8b8ull},
    {1, 5, 0x4a065b79b7d5d4d1ull},
    {1, 6, 0x1ba9e0a01a6ec3fcull},
    {2, 1, 0x653397183bd302c6ull},
    {2, 2, 0x9ce67e3f2e2a8355ull},
    {2, 3, 0x8edfd8ff020a80faull},
    {2, 5, 0xc33d64097fc16197ull},
    {2, 6, 0x4191ad85145c9f0dull},
}};

// Checks a content folder chapter by chapter and gathers the faults as text instead of stopping at
// the first. Verify reads and sorts a chapter's levels, checks each one alone and against those
// before it, and builds one difficulty row per level. CheckChapterRules then judges the chapter as
// a whole from those rows, so levels[i] and rows[i] must describe the same level. PrintOf gives
// the hash by which a tutorial level is recognised as unchanged.
void CheckChapterRules(int32_t chapter, const std::vector<ChapterLevel>& levels,
                       const std::vector<LevelDifficulty>& rows, const ChapterRules& rules,
                       std::vector<std::string>& faults) {
    const std::string name = "chapter " + std::to_string(chapter);
    if (rules.levels > 0 && static_cast<int32_t>(levels.size()) != rules.levels) {
        faults.push_back(name + ": " + std::to_string(levels.size()) + " levels, not " +
                         std::to_string(rules.levels));
    }
    // The tail is counted from the chapter's full size, so a short chapter is not judged twice.
    const int32_t size = rules.levels > 0 ? rules.levels : static_cast<int32_t>(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        // With 100 levels and a tail of 40, numbers up to 60 are skipped and 61 onwards are
        // checked. The level's number decides, not its position, so a gap in the list does not
        // shift the tail.
        if (levels[i].number <= size - rules.uniqueTail) {
            continue;
        }
        const LevelDifficulty& d = rows[i];
        // One solution found is not enough: the count must also be exact, since an unfinished
        // search could have missed a second one.
        if (!d.exact || d.solutions != 1) {
            faults.push_back(
                levels[i].file.string() + ": " +
                (d.budgetHit ? "solutions unproven (search budget hit)"
                             : std::to_string(d.solutions) + (d.exact ? "" : "+") + " solutions") +
                ", but the last " + std::to_string(rules.uniqueTail) +
                " levels of a chapter have exactly one");
        }
    }
    if (const auto fall = Difficulty::FirstFall(Difficulty::Blocks(rows, rules.block))) {
        faults.push_back(name + ": difficulty falls: " + *fall);
    }
    for (const KeptLevel& kept : rules.kept) {
        for (const ChapterLevel& level : levels) {
            // A kept entry applies only when both chapter and number match, so one table can serve
            // all chapters.
            if (kept.chapter == chapter && kept.level == level.number &&
                ContentChecker::PrintOf(level.data) != kept.print) {
                faults.push_back(level.file.string() +
                                 ": a tutorial level changed (its page explains it as shipped)");
            }
        }
    }
}

}  // namespace

ChapterRules ContentChecker::ShippedRules() {
    ChapterRules rules;
    rules.kept = kTutorialLevels;
    return rules;
}

uint64_t ContentChecker::PrintOf(const LevelData& level) {
    // FNV-1a over the slots' numbers.
    uint64_t h = 0xcbf29ce484222325ull;
    // Feeds the four bytes lowest first by shifting, so the print is the same on any byte order.
    // The cast to unsigned makes negative values well defined: -1 goes in as four 0xFF bytes.
    const auto mix = [&h](int32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
            h *= 0x100000001b3ull;
        }
    };
    // The order of the slots counts: the same slots listed in another order generally give another
    // print.
    for (const SlotData& s : level.sl) {
        mix(s.t);
        mix(s.g);
        mix(s.x);
        mix(s.y);
    }
    return h;
}

std::vector<std::string> ContentChecker::Verify(const std::filesystem::path& content,
                                                const ChapterRules& rules,
                                                const SolveLimits& limits, ChapterTable chapters) {
    std::vector<std::string> faults;
    for (const ChapterInfo& row : chapters) {
        const int32_t chapter = row.number;
        // Levels that cannot be read are left out here, with their faults already added, so the
        // list may be shorter than the chapter.
        std::vector<ChapterLevel> levels = ContentStore::ReadChapter(content, row, faults);
        // The difficulty blocks are cut from the rows in order, so the levels must be in playing
        // order first, whatever order the list file has.
        std::sort(levels.begin(), levels.end(),
                  [](const ChapterLevel& a, const ChapterLevel& b) { return a.number < b.number; });
        std::vector<LevelShape> shapes;
        std::vector<LevelDifficulty> rows;
        for (const ChapterLevel& level : levels) {
            const std::string name = level.file.string();
            if (level.data.c != chapter) {
                faults.push_back(name + ": chapter tag " + std::to_string(level.data.c) +
                                 " in chapter " + std::to_string(chapter));
            }
            if (level.data.l != level.number) {
                faults.push_back(name + ": level number " + std::to_string(level.data.l) +
                                 " but listed as " + std::to_string(level.number));
            }
            const LevelCheck check = LevelChecker::Check(level.data, level.number, limits);
            for (const std::string& f : check.faults) {
                faults.push_back(name + ": " + f);
            }
            Puzzle puzzle;
            // Build's messages are dropped here; the level's faults are reported from
            // LevelChecker's result above.
            std::vector<std::string> ignored;
            // One row a level, so that rows and levels stay aligned; a level that cannot be
            // built has its own faults and an empty, inexact row.
            LevelDifficulty row;
            row.level = level.number;
            row.exact = false;
            if (Puzzle::Build(level.data, puzzle, ignored)) {
                row = Difficulty::Of(level.number, puzzle, check.solve);
            }
            rows.push_back(row);
            shapes.push_back(LevelShape::Of(level.data));
            // The newest shape is compared with each earlier one but not with itself. If levels 3,
            // 5 and 9 are the same puzzle, 5 is reported once and 9 twice, against 3 and against
            // 5.
            for (size_t i = 0; i + 1 < shapes.size(); ++i) {
                if (shapes[i] == shapes.back()) {
                    faults.push_back(name + ": same puzzle as " + levels[i].file.string());
                }
            }
        }
        CheckChapterRules(chapter, levels, rows, rules, faults);
    }
    return faults;
}
