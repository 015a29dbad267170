// generate: the same recipe twice gives identical files that pass the level checks; bad
// recipes are refused with the file and the reason; and, as a regression snapshot, the shipped
// recipes still give the shipped levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "../../tools/leveltool/content_store.h"
#include "core/level/gen/level_checker.h"
#include "../../tools/leveltool/level_generator.h"

namespace fs = std::filesystem;

namespace {

// Runs the level generator in-process on recipe files written to temporary folders and judges it
// by exit code, error text and the files it leaves. The tests expect 0 when the levels are
// written, 2 when the recipe cannot be read or is invalid, and 1 when a valid recipe yields no
// acceptable level within its attempts. The shipped-recipe suite redraws each chapter into a
// temporary folder and compares it with the content folder as text; the level parser is used there
// only to word a mismatch.
const char* kRecipe = R"({"chapter": 1, "levels": [
  {"l": 1, "seed": 7, "groups": 1, "tiles": 3, "max_solutions": 2},
  {"l": 2, "seed": 8, "groups": 3, "tiles": 9, "points": 1, "rivers": 1, "spikes": 2,
   "max_solutions": 1},
  {"l": 3, "seed": 9, "style": "region", "groups": 3, "tiles": 10, "points": 1,
   "outline": 0.5, "max_solutions": 1}
]})";

// Empties the folder first, because files left by an earlier run could pass for fresh output. Each
// caller needs a name of its own: two tests sharing one would delete each other's files when run
// side by side.
fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / ("generate_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Returns the generator's exit code. Its normal output is dropped, and err, when given, is
// overwritten even if nothing was reported.
int Generate(const fs::path& recipe, const fs::path& content, std::string* err = nullptr) {
    std::ostringstream out, errs;
    const int code = LevelGenerator::Run(recipe, content, out, errs);
    if (err != nullptr) {
        *err = errs.str();
    }
    return code;
}

// A failed read comes back as the reason in angle brackets, so it shows up in the comparison's
// message instead of stopping the test.
std::string Read(const fs::path& file) {
    std::string why;
    return ContentStore::ReadText(file, why).value_or("<" + why + ">");
}

TEST(GenerateTest, SameRecipeTwiceGivesIdenticalFiles) {
    const fs::path dir = Fresh("twice");
    std::string why;
    ASSERT_TRUE(ContentStore::WriteText(dir / "recipe.json", kRecipe, why));
    ASSERT_EQ(Generate(dir / "recipe.json", dir / "a"), 0);
    ASSERT_EQ(Generate(dir / "recipe.json", dir / "b"), 0);
    for (const char* name : {"level_1.json", "level_2.json", "level_3.json"}) {
        const std::string a = Read(ContentStore::LevelFolder(dir / "a", 1) / name);
        EXPECT_EQ(a, Read(ContentStore::LevelFolder(dir / "b", 1) / name)) << name;
        // Equal texts alone do not prove that a level was written: the bracketed reason from a
        // failed Read would not parse here.
        const auto level = ParseLevelData(a, nullptr);
        ASSERT_TRUE(level.has_value()) << name;
        const LevelCheck check = LevelChecker::Check(*level, level->l, {2, 1'000'000});
        // The streamed message is evaluated only when the expectation fails, so front() is reached
        // only with at least one fault in the list.
        EXPECT_TRUE(check.faults.empty()) << name << ": " << check.faults.front();
    }
    EXPECT_EQ(Read(ContentStore::ListFile(dir / "a", 1)),
              Read(ContentStore::ListFile(dir / "b", 1)));
}

TEST(GenerateTest, BadRecipesAreRefusedWithFileAndReason) {
    const fs::path dir = Fresh("bad");
    // Each row pairs a recipe with a piece of the message it must cause. A row breaks a single
    // rule, so the text found points to that check: the fourth, for example, asks for 3 groups but
    // only 2 tiles.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"chapter\": 1, ", "not a JSON object"},
        {R"({"chapter": 3, "levels": [{"l": 1, "seed": 1}]})", "\"chapter\""},
        {R"({"chapter": 1, "levels": [{"l": 1}]})", "\"seed\""},
        {R"({"chapter": 1, "levels": [{"l": 1, "seed": 1, "groups": 3, "tiles": 2}]})",
         "fewer tiles than groups"},
        {R"({"chapter": 1, "levels": [{"l": 1, "seed": 1}, {"l": 1, "seed": 2}]})", "given twice"},
        {R"({"chapter": 1, "levels": [{"l": 1, "seed": 1, "style": "maze"}]})", "\"style\""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // One file per case, so the path looked for in the message can only be this case's recipe.
        const fs::path recipe = dir / ("recipe_" + std::to_string(i) + ".json");
        std::string why;
        ASSERT_TRUE(ContentStore::WriteText(recipe, cases[i].first, why));
        std::string err;
        EXPECT_EQ(Generate(recipe, dir / "content", &err), 2) << cases[i].first;
        EXPECT_NE(err.find(recipe.string()), std::string::npos) << err;
        EXPECT_NE(err.find(cases[i].second), std::string::npos) << err;
    }
    std::string err;
    // A recipe that is not there gives the same code as one that is malformed; only the message
    // tells them apart.
    EXPECT_EQ(Generate(dir / "missing.json", dir / "content", &err), 2);
    EXPECT_NE(err.find("no such file"), std::string::npos) << err;
}

TEST(GenerateTest, ImpossibleRecipeGivesUpAndSaysWhy) {
    const fs::path dir = Fresh("impossible");
    // Both rows set 20 attempts, which keeps the search short and lets the loop look for the same
    // "in 20 attempts" text. The second row is level 1 of kRecipe, which does succeed, with an
    // effort floor and the attempt limit added.
    const std::pair<const char*, const char*> cases[] = {
        // Six groups of eight tiles cannot fit a box four cells wide.
        {R"({"chapter": 1, "levels": [{"l": 1, "seed": 1, "groups": 6, "tiles": 48,
            "width": 4, "attempts": 20}]})",
         "the designer could not draw it"},
        // Three tiles between a start and an end never take a million steps to settle.
        {R"({"chapter": 1, "levels": [{"l": 1, "seed": 7, "groups": 1, "tiles": 3,
            "max_solutions": 2, "min_effort": 1000000, "attempts": 20}]})",
         "easier than the recipe asks"},
    };
    for (const auto& [recipe, reason] : cases) {
        std::string why;
        ASSERT_TRUE(ContentStore::WriteText(dir / "recipe.json", recipe, why));
        std::string err;
        // Code 1, not 2: the recipe was accepted and the drawing failed.
        EXPECT_EQ(Generate(dir / "recipe.json", dir / "content", &err), 1);
        EXPECT_NE(err.find("no acceptable level in 20 attempts"), std::string::npos) << err;
        EXPECT_NE(err.find(reason), std::string::npos) << err;
    }
}

std::string SlotText(const SlotData& s) {
    return "{t " + std::to_string(s.t) + ", g " + std::to_string(s.g) + ", x " +
           std::to_string(s.x) + ", y " + std::to_string(s.y) + "}";
}

// Where two level files part: the first differing header field or slot, or only the layout.
std::string FirstDifference(const std::string& made, const std::string& shipped) {
    const auto a = ParseLevelData(made, nullptr);
    const auto b = ParseLevelData(shipped, nullptr);
    // When neither text parses, the generated file is the one named.
    if (!a || !b) {
        return a ? "the shipped file does not parse" : "the generated file does not parse";
    }
    const std::pair<const char*, std::pair<int32_t, int32_t>> header[] = {
        {"c", {a->c, b->c}}, {"t", {a->t, b->t}}, {"l", {a->l, b->l}}};
    for (const auto& [key, values] : header) {
        if (values.first != values.second) {
            return std::string("\"") + key + "\" is " + std::to_string(values.first) +
                   ", shipped " + std::to_string(values.second);
        }
    }
    // Walks only the slots both files have: with 12 made and 10 shipped, slots 0 to 9 are compared
    // and the count check below reports the rest. A slot inserted in the middle therefore shows as
    // a changed slot, not as a different count.
    for (size_t i = 0; i < std::min(a->sl.size(), b->sl.size()); ++i) {
        if (!(a->sl[i] == b->sl[i])) {
            return "slot " + std::to_string(i) + " is " + SlotText(a->sl[i]) + ", shipped " +
                   SlotText(b->sl[i]);
        }
    }
    if (a->sl.size() != b->sl.size()) {
        return std::to_string(a->sl.size()) + " slots, shipped " + std::to_string(b->sl.size());
    }
    return "same slots, different text layout";
}

// A regression snapshot: the recipes' seeds pin the shipped files, so any change to the
// generator shows here as the first level and slot that moved. One case a chapter, so that the
// chapters are drawn side by side.
class RegressionSnapshotRecipes : public ::testing::TestWithParam<int> {};

TEST_P(RegressionSnapshotRecipes, ShippedRecipesStillGiveTheShippedLevels) {
    const int chapter = GetParam();
    const fs::path content = QUILLORY_CONTENT_DIR;
    // The recipes lie beside the content folder, not in it. parent_path() only drops the last path
    // part, so the content path must not end in a slash.
    const fs::path recipes = content.parent_path() / "tools" / "leveltool" / "recipes";
    // The chapter number keeps the two cases in separate folders when they run at the same time.
    const fs::path out = Fresh("shipped_" + std::to_string(chapter));
    const fs::path recipe = recipes / ("chapter_" + std::to_string(chapter) + ".json");
    ASSERT_EQ(Generate(recipe, out), 0) << recipe;
    std::vector<std::string> faults;
    const auto made = ContentStore::ReadChapter(out, chapter, faults);
    // With no levels the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(made.empty());
    for (const ChapterLevel& level : made) {
        const fs::path shipped =
            ContentStore::LevelFolder(content, chapter) / level.file.filename();
        const std::string a = Read(level.file);
        const std::string b = Read(shipped);
        // Compares with EXPECT_TRUE so that a failure prints the first difference instead of two
        // whole files.
        EXPECT_TRUE(a == b) << "chapter " << chapter << " level " << level.number << " (" << shipped
                            << "): " << FirstDifference(a, b);
    }
}

// A further chapter needs its number here and a matching chapter_N.json among the recipes.
INSTANTIATE_TEST_SUITE_P(Chapters, RegressionSnapshotRecipes, ::testing::Values(1, 2));

}  // namespace
