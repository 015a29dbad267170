// The generator: for each recipe entry, draws from its seed until a level passes every check
// of verify (and the recipe's bound on solutions, and differs from the chapter's other levels),
// then writes the level file and the chapter list. Same recipe, same files.
#include "level_generator.h"

#include <algorithm>
#include <map>

#include "content_store.h"
#include "difficulty.h"
#include "level_checker.h"
#include "level_shape.h"
#include "path_designer.h"
#include "puzzle.h"
#include "random_source.h"
#include "recipe.h"
#include "region_designer.h"

namespace fs = std::filesystem;

namespace {

// Redraws the levels a recipe names and keeps the other entries of the chapter list. Run loads the
// recipe, the list and the shapes of levels it will not remake, then tries draws for each entry
// until one passes the level check, the solution bound, any effort bounds and the duplicate test.
// Accepted levels are written at once and count as taken for later entries. The list file is
// written last, even if some entries failed. Exit code 2 means a file could not be read, parsed or
// written, and 1 that an entry found no level.
std::string FileName(int32_t level) {
    return "level_" + std::to_string(level) + ".json";
}

}  // namespace

int LevelGenerator::Run(const fs::path& recipePath, const fs::path& content, std::ostream& out,
                        std::ostream& err) {
    std::string why;
    const std::optional<std::string> text = ContentStore::ReadText(recipePath, why);
    if (!text) {
        err << recipePath.string() << ": " << why << "\n";
        return 2;
    }
    const std::optional<Recipe> recipe = ParseRecipe(*text, why);
    if (!recipe) {
        err << recipePath.string() << ": " << why << "\n";
        return 2;
    }
    const int32_t chapter = recipe->chapter;
    const fs::path listFile = ContentStore::ListFile(content, chapter);
    // Keyed by level number, so the list goes back out in ascending order and a redrawn level
    // replaces its old entry.
    std::map<int32_t, std::string> list;
    // A missing list starts an empty one, but a list that exists and cannot be read stops the run
    // before it would be overwritten.
    if (fs::exists(listFile)) {
        const std::optional<std::string> listText = ContentStore::ReadText(listFile, why);
        const auto items = listText ? ParseLevelList(*listText, &why) : std::nullopt;
        if (!items) {
            err << listFile.string() << ": " << why << "\n";
            return 2;
        }
        for (const LevelListData& item : *items) {
            list[item.l] = item.p;
        }
    }
    // Levels of the chapter that this recipe does not remake must stay distinct too.
    std::vector<LevelShape> shapes;
    {
        // Faults in the existing chapter do not stop the run; levels that could not be read are
        // just not compared.
        std::vector<std::string> ignored;
        for (const ChapterLevel& level : ContentStore::ReadChapter(content, chapter, ignored)) {
            // Old versions of the levels to be remade are left out, or a second run of the same
            // recipe would turn down its own earlier output as duplicates.
            const bool remade =
                std::any_of(recipe->levels.begin(), recipe->levels.end(),
                            [&](const LevelRecipe& r) { return r.l == level.number; });
            if (!remade) {
                shapes.push_back(LevelShape::Of(level.data));
            }
        }
    }
    int failures = 0;
    for (const LevelRecipe& r : recipe->levels) {
        // Each entry starts from its own seed, so its draws do not depend on how many attempts
        // earlier entries used.
        RandomSource rng(r.seed);
        // One more than the recipe allows, so that going over can be seen: with a bound of 3 the
        // search may count to 4, and the draw is turned down.
        const SolveLimits limits{r.maxSolutions + 1, 400'000};
        bool done = false;
        int32_t attempt = 0;
        // Why draws were turned down, so that a recipe that asks too much can be fixed.
        std::map<std::string, int32_t> rejected;
        while (attempt < r.attempts && !done) {
            ++attempt;
            const std::optional<LevelData> level = r.style == LevelStyle::Path
                                                       ? PathDesigner::Draw(r, chapter, rng)
                                                       : RegionDesigner::Draw(r, chapter, rng);
            if (!level) {
                ++rejected["the designer could not draw it"];
                continue;
            }
            const LevelCheck check = LevelChecker::Check(*level, r.l, limits);
            if (!check.faults.empty()) {
                const std::string& f = check.faults.front();
                // Only the first fault is counted, by the text after its last colon and space, so
                // that faults with different leading details share one line. "solvability unknown:
                // search budget of 400000 nodes hit" counts as "search budget of 400000 nodes
                // hit".
                ++rejected[f.substr(f.rfind(": ") == std::string::npos ? 0 : f.rfind(": ") + 2)];
                continue;
            }
            // After a budget hit the count is incomplete and cannot show that the bound holds, so
            // the draw goes too.
            if (check.solve.budgetHit || check.solve.count > r.maxSolutions) {
                ++rejected["too many solutions"];
                continue;
            }
            // The count above used other limits, so effort needs a second search with Difficulty's
            // own. Its budget is larger, so it runs only if the recipe sets a bound and the
            // cheaper tests have passed.
            if (r.minEffort > 0 || r.minPlacements > 0) {
                Puzzle puzzle;
                std::vector<std::string> ignored;
                // The result needs no test here, because the check has already built this same
                // level without faults.
                Puzzle::Build(*level, puzzle, ignored);
                const LevelDifficulty d = Difficulty::Measure(r.l, puzzle);
                if (d.effort < r.minEffort || d.placements < r.minPlacements) {
                    ++rejected["easier than the recipe asks"];
                    continue;
                }
            }
            const LevelShape shape = LevelShape::Of(*level);
            if (std::find(shapes.begin(), shapes.end(), shape) != shapes.end()) {
                ++rejected["same as another level"];
                continue;
            }
            const fs::path file = ContentStore::LevelFolder(content, chapter) / FileName(r.l);
            // The file is written before the shape and list are updated. A failed write ends the
            // run with the list file untouched, though levels written earlier stay on disk.
            if (!ContentStore::WriteText(file, WriteLevelData(*level, true) + "\n", why)) {
                err << file.string() << ": " << why << "\n";
                return 2;
            }
            shapes.push_back(shape);
            list[r.l] = FileName(r.l);
            out << "chapter " << chapter << " level " << r.l << ": attempt " << attempt << ", "
                << check.solve.count << " solution(s), " << check.solve.nodes << " nodes\n";
            done = true;
        }
        if (!done) {
            err << recipePath.string() << ": level " << r.l << " (seed " << r.seed
                << "): no acceptable level in " << r.attempts << " attempts\n";
            for (const auto& [reason, n] : rejected) {
                err << "  " << n << " x " << reason << "\n";
            }
            ++failures;
        }
    }
    std::vector<LevelListData> items;
    for (const auto& [l, p] : list) {
        items.push_back({l, p});
    }
    if (!ContentStore::WriteText(listFile, WriteLevelList(items, true) + "\n", why)) {
        err << listFile.string() << ": " << why << "\n";
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
