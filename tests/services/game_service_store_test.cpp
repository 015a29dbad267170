// What the game-service stand-in keeps in leaderboards.json: a file of another shape or with
// an entry of the wrong type never throws and is kept aside, numbers read back as written or
// not at all, a file that cannot be read is never written in that run, and a planted
// temporary file is never written through.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine_io/recording_file_ops.h"
#include "engine_io/temp_dir.h"
#include "platform/gameservice/game_service_store.h"

namespace {

using engine::Debug;
namespace fs = std::filesystem;

// Checks the store from three sides: the values it answers with, the lines it logs, and the files
// left in its folder. A typical test writes leaderboards.json, opens a store on it, reports
// something, then opens the same folder again to see what reached the disk. The captured log is
// shared by the whole process, so it is cleared before an opening whose messages matter. The
// folder belongs to the fixture, and the table tests replace it for each case so that no case sees
// files from the one before.
constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
// The ends of the range catch a score that passes through a double on its way to the file: a
// double has 53 bits of precision, so kTop, 2^63 - 1, would round up to 2^63 and no longer fit.
constexpr int64_t kBottom = std::numeric_limits<int64_t>::min();

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// alike here. Binary mode keeps the bytes comparable with what was written.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes are out before a store opens the file.
void WriteFile(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// The directory iterator promises no order, so the names are sorted to let two listings be
// compared with ==. Folders and links are listed too.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest makes a new fixture for each test, so each starts with its own folder and an empty
// log.
class GameServiceStoreTest : public ::testing::Test {
protected:
    GameServiceStoreTest() {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    // Looks at dir on each call, so it follows when a test swaps in a new folder.
    fs::path File() const { return dir->Path() / GameServiceStore::kFileName; }
    // A store opened on `contents` in a fresh folder, with a clean log.
    GameServiceStore OpenOn(const std::string& contents) {
        dir = std::make_unique<TempDir>();
        WriteFile(File(), contents);
        // Cleared after the folder is set up, so a later search of the log finds just what the
        // opening and the calls after it said.
        Debug::ClearCaptured();
        GameServiceStore store;
        store.Open(dir->Path());
        return store;
    }
    // The rest of the name after the prefix is left open. When there is no such file the answer is
    // a marker that matches none of the contents, which makes a failed comparison easy to read.
    std::string KeptAside() const {
        for (const std::string& name : Names(dir->Path())) {
            if (name.rfind("leaderboards.corrupt-", 0) == 0) {
                return ReadFile(dir->Path() / name);
            }
        }
        return "(none)";
    }

    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
};

struct FileCase {
    const char* label;
    std::string contents;
};

// Nothing is rescued from these files, even where "b":5 would read well on its own: the scores are
// empty and the bytes move unchanged to the other name.
TEST_F(GameServiceStoreTest, AFileOfAnotherShapeIsKeptAsideAndTheStoreStartsEmpty) {
    const FileCase cases[] = {
        {"not json", "{\"format\": 1, \"leaderboards\": ["},
        {"array", "[1]"},
        {"format as text", R"({"format":"1","leaderboards":{"b":5},"achievements":{}})"},
        {"format null", R"({"format":null,"leaderboards":{"b":5},"achievements":{}})"},
        {"format fractional", R"({"format":1.5,"leaderboards":{"b":5},"achievements":{}})"},
        {"no format", R"({"leaderboards":{"b":5},"achievements":{}})"},
        {"format below every release", R"({"format":0,"leaderboards":{"b":5},"achievements":{}})"},
        {"leaderboards a list", R"({"format":1,"leaderboards":[5],"achievements":{}})"},
        {"no achievements", R"({"format":1,"leaderboards":{"b":5}})"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameServiceStore store = OpenOn(c.contents);
        EXPECT_TRUE(store.Scores().empty());
        EXPECT_TRUE(Debug::Contains("kept aside as leaderboards.corrupt-"));
        EXPECT_EQ(KeptAside(), c.contents);
        EXPECT_FALSE(fs::exists(File()));

        // Saving must still work after the move. The report creates a new leaderboards.json, and
        // the second opening reads 9 from it even though the file kept aside is in the same
        // folder.
        EXPECT_TRUE(store.ReportScore("b", 9));
        store.Open(dir->Path());
        EXPECT_EQ(store.Best("b"), 9);
    }
}

// The large integers sit on the edges of int64: 9223372036854775808 is 2^63, one more than kTop,
// and 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were simply cast to a
// signed type.
TEST_F(GameServiceStoreTest, OneEntryThatDoesNotReadIsDroppedAndTheRestKept) {
    // Each puts `bad` (named "leaderboards/bad" or "achievements/bad") beside two good entries.
    const std::pair<const char*, std::string> cases[] = {
        {"score as text", R"("leaderboards":{"good":57,"bad":"5"})"},
        {"score null", R"("leaderboards":{"good":57,"bad":null})"},
        {"score past int64", R"("leaderboards":{"good":57,"bad":18446744073709551615})"},
        {"score one past int64", R"("leaderboards":{"good":57,"bad":9223372036854775808})"},
        {"score fractional", R"("leaderboards":{"good":57,"bad":1.5})"},
        {"score too large for any integer", R"("leaderboards":{"good":57,"bad":1e30})"},
        {"progress not an object", R"("achievements":{"ach":{"percent":50,"steps":2},"bad":3})"},
        {"percent as text",
         R"("achievements":{"ach":{"percent":50,"steps":2},"bad":{"percent":"x","steps":1}})"},
        {"percent above 100",
         R"("achievements":{"ach":{"percent":50,"steps":2},"bad":{"percent":101,"steps":1}})"},
        {"percent below 0",
         R"("achievements":{"ach":{"percent":50,"steps":2},"bad":{"percent":-1,"steps":1}})"},
        {"steps negative",
         R"("achievements":{"ach":{"percent":50,"steps":2},"bad":{"percent":5,"steps":-1}})"},
        {"steps past int64", R"("achievements":{"ach":{"percent":50,"steps":2},)"
                             R"("bad":{"percent":5,"steps":18446744073709551615}})"},
        {"steps missing", R"("achievements":{"ach":{"percent":50,"steps":2},"bad":{"percent":5}})"},
        {"an unknown field", R"("achievements":{"ach":{"percent":50,"steps":2},)"
                             R"("bad":{"percent":5,"steps":1,"extra":1}})"},
    };
    for (const auto& [label, section] : cases) {
        SCOPED_TRACE(label);
        // A case spells out just the section with the bad entry; the other section is added with
        // good data. "score null" becomes format 1, leaderboards with good 57 and bad null, and
        // the usual "ach", so the same checks fit all cases.
        const bool board = section.rfind("\"leaderboards\"", 0) == 0;
        const std::string contents =
            board ? R"({"format":1,)" + section +
                        R"(,"achievements":{"ach":{"percent":50,"steps":2}}})"
                  : R"({"format":1,"leaderboards":{"good":57},)" + section + "}";
        GameServiceStore store = OpenOn(contents);
        EXPECT_EQ(store.Best("good"), 57);
        EXPECT_FALSE(store.HasScore("bad"));
        EXPECT_EQ(store.Achievements().size(), 1u);
        EXPECT_EQ(store.Achievements().at("ach"), (AchievementProgress{50, 2}));
        EXPECT_TRUE(Debug::Contains(std::string("dropped the unreadable entry \"") +
                                    (board ? "leaderboards" : "achievements") + "/bad\""));
        // The copy kept aside is the whole original, bad entry included, although the store
        // carries on with the good ones.
        EXPECT_EQ(KeptAside(), contents);

        // What did read is on disk at once and opens cleanly.
        Debug::ClearCaptured();
        // An empty log after this opening shows that the file was rewritten without the bad entry;
        // otherwise the same message would appear again.
        store.Open(dir->Path());
        EXPECT_EQ(store.Best("good"), 57);
        EXPECT_EQ(store.Achievements().size(), 1u);
        EXPECT_TRUE(Debug::Captured().empty());
    }
}

// Values are checked after a second opening, so they have been through the file. The percent is
// compared exactly, which holds only if enough digits are written to give back the same double. A
// first score counts even when it is the lowest possible one.
TEST_F(GameServiceStoreTest, NumbersReadBackAsTheyWereWritten) {
    GameServiceStore store;
    store.Open(dir->Path());
    EXPECT_TRUE(store.ReportScore("top", kTop));
    EXPECT_TRUE(store.ReportScore("bottom", kBottom));
    EXPECT_TRUE(store.ReportProgress("third", 100.0 / 3));
    EXPECT_TRUE(store.Increment("many", kTop - 1));
    // kTop - 1 + 5 would be 4 past the largest int64, so the sum is held at kTop.
    EXPECT_TRUE(store.Increment("many", 5));  // stops at the top instead of wrapping round
    EXPECT_EQ(store.Achievements().at("many").steps, kTop);

    store.Open(dir->Path());
    EXPECT_EQ(store.Best("top"), kTop);
    EXPECT_EQ(store.Best("bottom"), kBottom);
    EXPECT_EQ(store.Achievements().at("third").percent, 100.0 / 3);
    EXPECT_EQ(store.Achievements().at("many").steps, kTop);
    EXPECT_TRUE(Debug::Captured().empty());
}

// One way to make the file unreadable. The test runs make on a fresh folder before the opening and
// hands the same ops to the store, so a failure planted there meets the store's own calls. The
// logged text is a fragment to look for.
struct Unreadable {
    const char* label;
    // Sets up the folder (and the seam) so that leaderboards.json cannot be read; `saved` is a
    // good file with a best of 57 on "b".
    std::function<void(const fs::path& file, const std::string& saved, RecordingFileOps& ops)> make;
    const char* logged;
};

TEST_F(GameServiceStoreTest, AFileThatCannotBeReadIsNeverWrittenInThatRun) {
    const std::string saved = R"({"format":1,"leaderboards":{"b":57,"c":33},"achievements":{}})";
    const Unreadable cases[] = {
        {"a folder in its place",
         [](const fs::path& file, const std::string&, RecordingFileOps&) {
             fs::create_directory(file);
         },
         "not a regular file"},
        {"no permission",
         [](const fs::path& file, const std::string& s, RecordingFileOps& ops) {
             WriteFile(file, s);
             // The file on disk is good and the refusal comes from the seam, so the case does not
             // depend on the rights of the user running the tests.
             ops.Fail("open", file.filename().string(), EACCES);
         },
         "cannot open: Permission denied"},
        {"a failing disk",
         [](const fs::path& file, const std::string& s, RecordingFileOps& ops) {
             WriteFile(file, s);
             ops.Fail("read", file.filename().string(), EIO);
         },
         "read failed: Input/output error"},
        {"above the cap",
         [](const fs::path& file, const std::string& s, RecordingFileOps&) {
             // Trailing spaces leave the JSON valid, so size is the one reason to refuse it: the
             // saved text plus kMaxBytes is over the cap.
             WriteFile(file, s + std::string(GameServiceFile::kMaxBytes, ' '));
         },
         "larger than the cap of 1048576 bytes"},
        {"a later release's",
         [](const fs::path& file, const std::string&, RecordingFileOps&) {
             WriteFile(file, R"({"format":2,"leaderboards":{"b":{"best":57}}})");
         },
         "format 2 is newer than this build"},
        {"a format past int64",
         [](const fs::path& file, const std::string&, RecordingFileOps&) {
             // Cast to a signed type this number would be -1, below every known format, and the
             // file would be moved aside as damaged instead of being left alone as newer.
             WriteFile(file, R"({"format":18446744073709551615})");
         },
         "is newer than this build"},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.label);
        dir = std::make_unique<TempDir>();
        auto ops = std::make_shared<RecordingFileOps>(dir->Path());
        c.make(File(), saved, *ops);
        // Taken after make has run, so a later difference can only come from the store, such as a
        // temporary file or a copy kept aside.
        const std::vector<std::string> before = Names(dir->Path());
        const std::string contents = fs::is_regular_file(File()) ? ReadFile(File()) : "";
        Debug::ClearCaptured();

        GameServiceStore store;
        store.Open(dir->Path(), ops);
        EXPECT_TRUE(Debug::Contains(c.logged));
        EXPECT_TRUE(store.IsReadOnly());
        // Play goes on in memory; no report touches the folder, and the refusal is said once.
        EXPECT_FALSE(store.ReportScore("b", 1));
        EXPECT_FALSE(store.ReportScore("c", 2));
        EXPECT_EQ(store.Best("b"), 1);
        // Two reports were refused above, but the log may hold just one line about it.
        size_t refusals = 0;
        for (const std::string& line : Debug::CapturedTexts()) {
            refusals += line.find("Not saving") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(refusals, 1u);
        EXPECT_EQ(Names(dir->Path()), before);
        if (!contents.empty()) {
            EXPECT_EQ(ReadFile(File()), contents);
        }
    }
}

// A plain open for writing follows a link, so saving through the temporary name would overwrite
// the file it points to. The name planted here has to be the one the store uses, or the test would
// prove nothing.
TEST_F(GameServiceStoreTest, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    TempDir outside;
    WriteFile(outside.Path() / "victim", "precious");
    fs::create_symlink(outside.Path() / "victim", dir->Path() / "leaderboards.json.tmp");
    GameServiceStore store;
    store.Open(dir->Path());
    EXPECT_TRUE(store.ReportScore("b", 5));
    EXPECT_EQ(ReadFile(outside.Path() / "victim"), "precious");
    // The link is gone along with the temporary name. The target lives in a second folder, so it
    // does not show up in this listing.
    EXPECT_EQ(Names(dir->Path()), std::vector<std::string>{"leaderboards.json"});
    store.Open(dir->Path());
    EXPECT_EQ(store.Best("b"), 5);
}

}  // namespace
