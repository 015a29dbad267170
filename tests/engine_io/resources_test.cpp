// Resources: suffix resolution, refusal of paths that could leave the content folder, and
// the content-folder search order.
#include "engine/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/debug.h"
#include "engine_io/temp_dir.h"

namespace {

using engine::Debug;
using engine::Resources;

// Creates missing parent folders first, since an ofstream does not. Binary mode keeps the byte
// count exact, which the size-cap test relies on, and the temporary stream closes at the end of
// the statement, so the file is complete on return.
void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Builds a content folder with a file just outside it. Levels holds names differing only in case,
// so the fixture needs a case-sensitive file system; otherwise the later chapter file would
// overwrite the earlier one.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        // Captured lines outlive a single test, and some tests expect none at all.
        Debug::ClearCaptured();
        root = dir.Path() / "content";
        WriteFile(dir.Path() / "secret.json", "outside");
        WriteFile(root / "Levels" / "chapter_1.json", "list");
        WriteFile(root / "Levels" / "Chapter_1" / "level_1.json", "level");
        // Shares its stem with a folder: the path as given exists but is no file, so lookup must
        // go on to the suffix.
        WriteFile(root / "Levels" / "Chapter_1.json", "not the folder");
        WriteFile(root / "notes.txt", "notes");
        WriteFile(root / "both", "as given");
        WriteFile(root / "both.json", "suffixed");
        // Starts with two dots yet is an ordinary name, so a refusal based on a bare ".." prefix
        // would be too broad.
        WriteFile(root / "..dots.json", "dots");
        Resources::SetContentRoot(root);
    }
    // Runs before dir is destroyed, so the static root no longer names the folder when it is
    // deleted.
    void TearDown() override { Resources::SetContentRoot({}); }

    TempDir dir;
    std::filesystem::path root;
};

TEST_F(ResourcesTest, ResolvesAsGivenThenJsonThenTxt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Levels/chapter_1", "list"},
        {"Levels/Chapter_1/level_1", "level"},
        {"Levels/Chapter_1", "not the folder"},
        {"notes", "notes"},
        {"both", "as given"},
        {"..dots", "dots"},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), expected);
    }
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheContentFolder) {
    // The explicit length 19 keeps the text after the null byte; without it the string would end
    // at "notes", which resolves to notes.txt.
    const std::string cases[] = {
        (dir.Path() / "secret").string(),
        "../secret",
        "Levels/../../secret",
        "..",
        "Levels\\..\\..\\secret",
        std::string("notes\0/../../secret", 19),
        "",
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        // Cleared per path so the count of one below belongs to this path alone.
        Debug::ClearCaptured();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        const auto lines = Debug::Captured();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
        // A missing resource also gives nullopt, so the message is what proves a refusal.
        EXPECT_NE(lines[0].text.find("Refused"), std::string::npos);
    }
}

// Both links have harmless names inside the folder; only their targets tell them apart.
TEST_F(ResourcesTest, ALinkIsFollowedOnlyWithinTheContentFolder) {
    std::filesystem::create_symlink(dir.Path() / "secret.json", root / "Levels" / "escape.json");
    std::filesystem::create_symlink(root / "notes.txt", root / "Levels" / "inside.json");
    EXPECT_EQ(Resources::LoadText("Levels/inside"), "notes");
    EXPECT_EQ(Resources::LoadText("Levels/escape"), std::nullopt);
    EXPECT_TRUE(Debug::Contains(
        "Refused resource path \"Levels/escape\": it leads outside the content folder"));
}

TEST_F(ResourcesTest, ATextAboveTheCapOrNotAFileIsRefusedWithALine) {
    // The cap is inclusive: exactly kMaxTextBytes loads, one byte more is refused.
    WriteFile(root / "at_cap.json", std::string(Resources::kMaxTextBytes, 'x'));
    WriteFile(root / "above_cap.json", std::string(Resources::kMaxTextBytes + 1, 'x'));
    std::filesystem::create_directories(root / "fifo_dir");
    // A plain blocking open of a FIFO for reading waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((root / "fifo.json").c_str(), 0600), 0);
    EXPECT_EQ(Resources::LoadText("at_cap").value_or("").size(), Resources::kMaxTextBytes);
    EXPECT_TRUE(Debug::Captured().empty());

    EXPECT_FALSE(Resources::LoadText("above_cap"));
    EXPECT_TRUE(Debug::Contains("above_cap.json\": larger than the cap of " +
                                std::to_string(Resources::kMaxTextBytes) + " bytes"));
    // Not a regular file: never waited on, never read.
    EXPECT_FALSE(Resources::LoadText("fifo"));
}

TEST_F(ResourcesTest, MissingResourceIsLogged) {
    EXPECT_EQ(Resources::LoadText("Levels/chapter_9"), std::nullopt);
    EXPECT_TRUE(Debug::Contains("Resource not found: \"Levels/chapter_9\""));
}

class FindContentRootTest : public ::testing::Test {
protected:
    std::filesystem::path Make(const std::filesystem::path& relative) {
        const auto path = dir.Path() / relative;
        std::filesystem::create_directories(path);
        // Canonical form, because the temp folder may itself be reached through a link; the folder
        // must exist first.
        return std::filesystem::canonical(path);
    }
    // Only a path; no program file is created there.
    std::filesystem::path Exe() const { return dir.Path() / "bin" / "quillory"; }

    TempDir dir;
};

TEST_F(FindContentRootTest, PrefersTheFolderBesideTheProgram) {
    Make("bin");
    const auto installed = Make("share/quillory/content");
    EXPECT_EQ(Resources::FindContentRoot(Exe(), std::nullopt), installed);
    const auto beside = Make("bin/content");
    EXPECT_EQ(Resources::FindContentRoot(Exe(), std::nullopt), beside);
}

TEST_F(FindContentRootTest, OverrideWinsAndMustExist) {
    Make("bin/content");
    const auto chosen = Make("mine");
    EXPECT_EQ(Resources::FindContentRoot(Exe(), chosen), chosen);
    // bin/content exists, yet a bad override does not fall back to it.
    EXPECT_EQ(Resources::FindContentRoot(Exe(), dir.Path() / "absent"), std::nullopt);
}

// A checkout beside the program's folder (a build folder inside the source tree) is not
// content: an installed copy must not quietly depend on the machine it was built on.
TEST_F(FindContentRootTest, NeverReachesOutsideItsOwnLayout) {
    Make("bin");
    // Near misses: one sits beside bin, the next lacks the quillory level under share.
    Make("content");
    Make("share/content");
    EXPECT_EQ(Resources::FindContentRoot(Exe(), std::nullopt), std::nullopt);
}

}  // namespace
