// The generator: for each recipe entry, the board maker draws from its seed until a level passes
// every check of verify (and the recipe's bound on solutions, and differs from the chapter's
// other levels); then the level file and the chapter list are written. Same recipe, same files.
#include "level_generator.h"

#include <algorithm>
#include <map>

#include "content_store.h"
#include "core/level/gen/board_maker.h"
#include "core/level/gen/level_shape.h"
#include "core/level/gen/recipe.h"

namespace fs = std::filesystem;

namespace {

// Makes the levels of one recipe and merges them into the chapter's list. Run reads the recipe and
// the present list, collects the shapes of the levels that stay, then makes and writes the
// recipe's levels one by one. Each accepted level adds its shape, so later entries are compared
// with it too. The list is written last, from a map that holds both the kept and the new entries.
// Input or write errors end the run with 2, while a level that could not be made is counted and
// gives 1 at the end.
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
    std::map<int32_t, std::string> list;
    // A missing list means a chapter that starts empty. A list that exists but can't be read or
    // parsed stops the run, since writing the new one over it would lose its entries.
    if (fs::exists(listFile)) {
        const std::optional<std::string> listText = ContentStore::ReadText(listFile, why);
        const auto items = listText ? ParseLevelList(*listText, &why) : std::nullopt;
        if (!items) {
            err << listFile.string() << ": " << why << "\n";
            return 2;
        }
        for (const LevelListData& item : *items) {
            // Keyed by level number, so a remade level replaces its entry and the others survive.
            list[item.l] = item.p;
        }
    }
    // Levels of the chapter that this recipe does not remake must stay distinct too.
    std::vector<LevelShape> shapes;
    {
        // Faults are dropped here because a chapter still being filled may have gaps; the levels
        // that could be read are enough for the comparison.
        std::vector<std::string> ignored;
        for (const ChapterLevel& level : ContentStore::ReadChapter(content, chapter, ignored)) {
            // A level about to be remade must not count as taken. Otherwise a second run of the
            // same recipe would reject its own earlier result as a duplicate and end up with
            // another level.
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
        // The test captures shapes by reference, so it sees the levels accepted earlier in this
        // loop. The order of the recipe's entries can therefore change the result.
        BoardMaker maker({chapter, r}, [&](const LevelData& level) {
            const LevelShape shape = LevelShape::Of(level);
            return std::find(shapes.begin(), shapes.end(), shape) == shapes.end();
        });
        // Work advances the search in slices and returns true once it is over, either with a board
        // or with its attempts used up.
        while (!maker.Work(kCandidateNodeBudget)) {
        }
        if (!maker.Board()) {
            err << recipePath.string() << ": level " << r.l << " (seed " << r.seed
                << "): no acceptable level in " << r.attempts << " attempts\n";
            for (const auto& [reason, n] : maker.Rejected()) {
                err << "  " << n << " x " << reason << "\n";
            }
            // The run goes on with the other entries; a list entry that this number already had
            // stays as it was.
            ++failures;
            continue;
        }
        const LevelData& level = *maker.Board();
        const fs::path file = ContentStore::LevelFolder(content, chapter) / FileName(r.l);
        if (!ContentStore::WriteText(file, WriteLevelData(level, true) + "\n", why)) {
            err << file.string() << ": " << why << "\n";
            return 2;
        }
        shapes.push_back(LevelShape::Of(level));
        list[r.l] = FileName(r.l);
        out << "chapter " << chapter << " level " << r.l << ": attempt " << maker.Attempts() << ", "
            << maker.Check().solve.count << " solution(s), " << maker.Check().solve.nodes
            << " nodes\n";
    }
    // The map yields ascending numbers whatever the recipe's order: a list of 1, 2, 3 and a recipe
    // of 5, 4 give 1, 2, 3, 4, 5.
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
