// verify on broken content: each row breaks one thing in an otherwise good content folder and
// expects a fault naming the file and the reason; the good folder itself passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "../../tools/leveltool/content_checker.h"
#include "../../tools/leveltool/content_store.h"
#include "support/three_chapters.h"

namespace fs = std::filesystem;

namespace {

// A start, a two-tile group and an end, shifted by `dx` columns.
std::string Level(int32_t c, int32_t l, const std::string& extra = "", int32_t dx = 0) {
    // Every value goes in as a bare integer, so slot(20, 1, 3, 0) gives
    // {"t":20,"g":1,"x":3,"y":0}. Rows that need a wrong type or a cut-off text write their JSON
    // by hand.
    auto slot = [](int t, int g, int x, int y) {
        return "{\"t\":" + std::to_string(t) + ",\"g\":" + std::to_string(g) +
               ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
    };
    // With dx 0 the start is at (0,0), the group on (0,1) and (1,0), and the end at (1,1). `extra`
    // is pasted straight after the end slot inside the "sl" array, so a non-empty one has to begin
    // with its own comma.
    return "{\"c\":" + std::to_string(c) + ",\"t\":0,\"l\":" + std::to_string(l) + ",\"sl\":[" +
           slot(10, 0, dx, 0) + "," + slot(20, 1, dx, 1) + "," + slot(20, 1, dx + 1, 0) + "," +
           slot(12, 0, dx + 1, 1) + extra + "]}";
}

using Files = std::map<std::string, std::string>;

// Keys are paths relative to the content folder: a list chapter_N.json beside a folder Chapter_N
// that holds its levels. All chapters get the same two puzzles and differ in the "c" tag alone, so
// this counts as good content as long as equal puzzles in different chapters are no fault.
Files Good(int chapters = 2) {
    Files f;
    for (int c = 1; c <= chapters; ++c) {
        const std::string dir = "Levels/Chapter_" + std::to_string(c) + "/";
        f["Levels/chapter_" + std::to_string(c) + ".json"] =
            R"({"items":[{"l":1,"p":"level_1.json"},{"l":2,"p":"level_2.json"}]})";
        f[dir + "level_1.json"] = Level(c, 1);
        // Level 2 differs from level 1 by a tree out of the way.
        f[dir + "level_2.json"] = Level(c, 2, R"(,{"t":50,"g":0,"x":3,"y":0})");
    }
    return f;
}

// Two-level chapters: any number of levels, one block, no unique tail, no kept levels.
constexpr ChapterRules kSmallChapters{0, 10, 0, {}};

// Writes the files to a temporary folder of their own and returns the faults Verify finds there,
// an empty vector meaning a pass. `name` becomes part of the folder name, so it must be usable in
// a path.
std::vector<std::string> VerifyFiles(const Files& files, const std::string& name,
                                     ChapterTable chapters = kChapters,
                                     const ChapterRules& rules = kSmallChapters) {
    const fs::path dir = fs::path(testing::TempDir()) / ("verify_" + name);
    // Clears what an earlier run left under the same name; a stale level or list would otherwise
    // be checked along with the new ones. A folder that does not exist yet is no error for
    // remove_all.
    fs::remove_all(dir);
    for (const auto& [path, text] : files) {
        std::string why;
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and does not
        // compile in a function that returns a vector.
        EXPECT_TRUE(ContentStore::WriteText(dir / path, text, why)) << why;
    }
    return ContentChecker::Verify(dir, rules, {100, 1'000'000}, chapters);
}

// One row of the table. `breakIt` edits a fresh copy of Good(), `name` also names the temporary
// folder, and `file` and `reason` are matched as substrings, so a bare "chapter_1.json" is enough.
struct Case {
    const char* name;
    std::function<void(Files&)> breakIt;
    const char* file;    // the fault names this file
    const char* reason;  // and says this
};

const char* kL2 = "Levels/Chapter_1/level_2.json";

// Replaces the whole level, tree included, so `extra` is then the one thing that sets level 2
// apart from level 1.
void SetLevel2(Files& f, const std::string& extra) {
    f[kL2] = Level(1, 2, extra);
}

TEST(VerifyTest, GoodContentPasses) {
    const auto faults = VerifyFiles(Good(), "good");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(VerifyTest, EachFaultIsReportedWithFileAndReason) {
    const std::vector<Case> cases = {
        {"bad_json", [](Files& f) { f[kL2] = "{\"c\":1,"; }, kL2, "not valid JSON"},
        {"wrong_type", [](Files& f) { f[kL2] = R"({"c":1,"l":2,"sl":[{"t":"x"}]})"; }, kL2,
         "not an integer"},
        {"bad_list", [](Files& f) { f["Levels/chapter_2.json"] = "[1,2]"; }, "chapter_2.json",
         "not a JSON object"},
        {"numbering_gap",
         [](Files& f) {
             // The numbers run 1, 3 while both files still exist, so the gap is in the numbering
             // and not on disk.
             f["Levels/chapter_1.json"] =
                 R"({"items":[{"l":1,"p":"level_1.json"},{"l":3,"p":"level_2.json"}]})";
         },
         "chapter_1.json", "level 2 missing"},
        {"listed_twice",
         [](Files& f) {
             // Both entries claim number 1, each with a different file, so it is the number that
             // repeats and not the path.
             f["Levels/chapter_1.json"] =
                 R"({"items":[{"l":1,"p":"level_1.json"},{"l":1,"p":"level_2.json"}]})";
         },
         "chapter_1.json", "more than once"},
        {"missing_file",
         [](Files& f) {
             f["Levels/chapter_1.json"] =
                 R"({"items":[{"l":1,"p":"level_1.json"},{"l":2,"p":"nope.json"}]})";
         },
         "nope.json", "no such file"},
        {"fixed_kind_with_group", [](Files& f) { SetLevel2(f, R"(,{"t":13,"g":1,"x":3,"y":0})"); },
         kL2, "fixed kind with group"},
        {"movable_kind_group_zero",
         [](Files& f) { SetLevel2(f, R"(,{"t":21,"g":0,"x":3,"y":0})"); }, kL2,
         "movable kind with group 0"},
        {"group_gap", [](Files& f) { SetLevel2(f, R"(,{"t":21,"g":3,"x":3,"y":0})"); }, kL2,
         "group 2 is missing"},
        {"too_many_groups",
         [](Files& f) {
             // Groups 2 to 7 add six to the level's own group 1, which makes seven, one more than
             // the spawn points. Their tiles lie side by side at x = g - 4, that is -2 to 3, in
             // row -2, where they meet no other slot.
             std::string extra;
             for (int g = 2; g <= 7; ++g) {
                 extra += ",{\"t\":21,\"g\":" + std::to_string(g) +
                          ",\"x\":" + std::to_string(g - 4) + ",\"y\":-2}";
             }
             SetLevel2(f, extra);
         },
         kL2, "7 groups but only 6 spawn points"},
        {"outside_view", [](Files& f) { SetLevel2(f, R"(,{"t":50,"g":0,"x":0,"y":9})"); }, kL2,
         "outside the board band"},
        {"cell_taken", [](Files& f) { SetLevel2(f, R"(,{"t":41,"g":0,"x":1,"y":0})"); }, kL2,
         "cell already taken"},
        {"tile_on_river", [](Files& f) { SetLevel2(f, R"(,{"t":40,"g":0,"x":0,"y":1})"); }, kL2,
         "stands on a river cell"},
        {"group_too_large",
         [](Files& f) {
             // Both tiles join group 1, which then has cells (0,1), (1,0), (2,-1) and (-1,-1):
             // four columns by three rows.
             SetLevel2(f, R"(,{"t":20,"g":1,"x":2,"y":-1},{"t":20,"g":1,"x":-1,"y":-1})");
         },
         kL2, "too large for a spawn point"},
        {"unsolvable",
         [](Files& f) {
             // The group's own cells are taken, and no other place links both points.
             SetLevel2(f, R"(,{"t":41,"g":0,"x":0,"y":1},{"t":41,"g":0,"x":1,"y":0},)"
                          R"({"t":41,"g":0,"x":0,"y":-1},{"t":41,"g":0,"x":1,"y":2})");
         },
         kL2, "unsolvable"},
        {"duplicate_up_to_translation", [](Files& f) { f[kL2] = Level(1, 2, "", 2); }, kL2,
         "same puzzle as"},
        {"level_number_mismatch",
         [](Files& f) { f[kL2] = Level(1, 5, ",{\"t\":50,\"g\":0,\"x\":3,\"y\":0}"); }, kL2,
         "level number 5 but listed as 2"},
        {"tutorial_waypoint_missing",
         [](Files& f) {
             // The list has to grow as well, since the expected fault concerns a listed level 3.
             // Numbers 1 to 3 stay without a gap, so the numbering gives no fault of its own.
             f["Levels/chapter_1.json"] =
                 R"({"items":[{"l":1,"p":"level_1.json"},{"l":2,"p":"level_2.json"},)"
                 R"({"l":3,"p":"level_3.json"}]})";
             f["Levels/Chapter_1/level_3.json"] = Level(1, 3, R"(,{"t":51,"g":0,"x":-1,"y":0})");
         },
         "level_3.json", "no SLOT_POINT"},
    };
    for (const Case& c : cases) {
        // Each row starts from good content again, so one row's break cannot cause or hide the
        // fault of the next.
        Files files = Good();
        c.breakIt(files);
        const auto faults = VerifyFiles(files, c.name);
        bool found = false;
        for (const std::string& f : faults) {
            // File and reason must stand in the same fault. Further faults are allowed, because
            // one break may upset more than one check.
            found = found ||
                    (f.find(c.file) != std::string::npos && f.find(c.reason) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.name << ": expected \"" << c.reason << "\" for " << c.file
                           << (faults.empty() ? std::string(", got no fault")
                                              : ", first fault: " + faults.front());
    }
}

TEST(VerifyTest, AThirdChapterRowIsCheckedLikeTheOthers) {
    Files files = Good(3);
    EXPECT_TRUE(VerifyFiles(files, "three", kThreeChapters).empty());
    // The tag says chapter 2 while the file lies in chapter 3's folder; the rest of the level is
    // as Good() wrote it.
    files["Levels/Chapter_3/level_2.json"] = Level(2, 2, R"(,{"t":50,"g":0,"x":3,"y":0})");
    const auto faults = VerifyFiles(files, "three_bad", kThreeChapters);
    // Exactly one fault is expected, and the ASSERT also guards the faults[0] below.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Chapter_3/level_2.json: chapter tag 2 in chapter 3"),
              std::string::npos)
        << faults[0];
    // The files still hold the wrong tag. With the default table the chapter 3 files are not
    // reported at all, so the table and not the folder decides which chapters are checked.
    EXPECT_TRUE(VerifyFiles(files, "two_rows").empty()) << "the game's table has no chapter 3";
}

TEST(VerifyTest, ChapterRulesAreKept) {
    // Level 2 of chapter 1 becomes a start, one tile and an end: the tile fits on two cells,
    // and the level takes less search than level 1.
    Files files = Good();
    // The start is at (0,0), the tile at (0,1) and the end at (0,2). This single level trips each
    // rule below, depending on which one is switched on.
    files[kL2] =
        R"({"c":1,"t":0,"l":2,"sl":[{"t":10,"g":0,"x":0,"y":0},{"t":20,"g":1,"x":0,"y":1},)"
        R"({"t":12,"g":0,"x":0,"y":2}]})";
    // Chapter 1, level 2, with a print of 0 that is meant not to match the level's real one.
    const KeptLevel wrongPrint[] = {{1, 2, 0}};
    struct RuleCase {
        const char* name;
        ChapterRules rules;
        const char* reason;  // empty: no fault
    };
    // Each row switches on one rule and leaves the others as in kSmallChapters. For falling
    // difficulty the block shrinks from 10 levels to 1: with 10 both levels share a block and
    // there is nothing to compare, with 1 level 2 is measured against level 1.
    const RuleCase cases[] = {
        {"count", {3, 10, 0, {}}, "chapter 1: 2 levels, not 3"},
        {"unique_tail", {0, 10, 1, {}}, "level_2.json: 2 solutions, but the last 1 levels"},
        {"falling_difficulty", {0, 1, 0, {}}, "chapter 1: difficulty falls: levels 2-2"},
        {"tutorial_changed", {0, 10, 0, wrongPrint}, "level_2.json: a tutorial level changed"},
    };
    for (const RuleCase& c : cases) {
        const auto faults = VerifyFiles(files, c.name, kChapters, c.rules);
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.find(c.reason) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << ": expected \"" << c.reason << "\""
                           << (faults.empty() ? std::string(", got no fault")
                                              : ", first fault: " + faults.front());
    }
    // The right print keeps the level.
    const auto level = ParseLevelData(files[kL2], nullptr);
    // The print below dereferences the parsed level, so a failed parse has to stop the test here.
    ASSERT_TRUE(level);
    // The print is taken from the same text that VerifyFiles writes, so both sides describe the
    // same level.
    const KeptLevel rightPrint[] = {{1, 2, ContentChecker::PrintOf(*level)}};
    EXPECT_TRUE(VerifyFiles(files, "tutorial_kept", kChapters, {0, 10, 0, rightPrint}).empty());
}

TEST(VerifyTest, MissingContentFolderIsAFaultNotACrash) {
    // Calls Verify directly, because VerifyFiles would create the folder while writing its files.
    const auto faults =
        ContentChecker::Verify(fs::path(testing::TempDir()) / "no_such_content", kSmallChapters);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("no such file"), std::string::npos);
}

}  // namespace
