// PlayerPrefs: values survive a restart (Close + Open), reads are typed, and a file this
// build cannot read is kept aside instead of being lost.
#include "engine/player_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/level/level_rules.h"
#include "engine/debug.h"
#include "engine/player_prefs_file.h"
#include "engine_io/temp_dir.h"

namespace {

using engine::Debug;
using engine::PlayerPrefs;
using engine::PlayerPrefsFile;
using engine::PrefValues;

// The most slots a level may hold, so the longest board string one character a slot makes.
constexpr size_t kMaxSlots = level_rules::kMaxSlots;

// Reads in binary so that comparisons are byte for byte. A missing file also gives an empty
// string, so a test that must tell the two apart has to check that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier contents. The temporary stream is closed at the end of the statement, so
// the bytes are in the file before the caller goes on to open the store.
void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 is a test for the prefix, so prefs.json itself does not count. The
        // directory order is unspecified, so callers either expect a single copy or sort what they
        // read.
        if (name.rfind("prefs.corrupt-", 0) == 0 && entry.path().extension() == ".json") {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Counts from the last ClearCaptured and at Error level alone, so a line logged at another level
// does not raise it.
size_t ErrorLines() {
    size_t count = 0;
    for (const auto& line : Debug::Captured()) {
        count += line.level == engine::LogLevel::Error ? 1 : 0;
    }
    return count;
}

// Gives each test a fresh folder with the store already open on it. A test that wants to place its
// own prefs.json has to Close first, because the file is read during Open.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        PlayerPrefs::Open(dir.Path());
    }
    void TearDown() override { PlayerPrefs::Close(); }

    // Stands in for a new run of the game: whatever was not saved is lost, and the values come
    // from the file alone.
    void Restart() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir.Path());
    }
    std::filesystem::path File() const { return dir.Path() / "prefs.json"; }

    TempDir dir;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestart) {
    PlayerPrefs::SetInt("MAX", std::numeric_limits<int32_t>::max());
    PlayerPrefs::SetInt("MIN", std::numeric_limits<int32_t>::min());
    // 0.1 has no exact binary form, so the exact comparison after the restart proves that the text
    // in the file holds enough digits to give back the same float.
    PlayerPrefs::SetFloat("TENTH", 0.1f);
    PlayerPrefs::SetString("EMPTY", "");
    PlayerPrefs::SetString("TEXT", "quote \" slash \\ newline \n und Übermut");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("MAX"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("MIN"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("TENTH"), 0.1f);
    EXPECT_TRUE(PlayerPrefs::HasKey("EMPTY"));
    // The default differs from the stored value, so an empty string that was saved cannot be
    // confused with a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("EMPTY", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("TEXT"), "quote \" slash \\ newline \n und Übermut");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp"));
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(PlayerPrefsTest, ReadsAFormatOneFileWrittenByAnEarlierRelease) {
    PlayerPrefs::Close();
    WriteFile(File(),
              R"({"format":1,"values":{"A":{"i":5},"B":{"f":0.5},"C":{"s":"x"},"D":{"f":2}}})");
    PlayerPrefs::Open(dir.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("B"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("C"), "x");
    // D is written as 2 without a fraction. The tag decides the type, so a JSON integer under "f"
    // must still load as a float.
    EXPECT_EQ(PlayerPrefs::GetFloat("D"), 2.0f);
    EXPECT_EQ(ErrorLines(), 0u);
}

// A read of another type gives the caller's default and converts nothing: the string "7" does not
// read as the integer 7, nor the integer 7 as a float. The defaults of -1 and "def" differ from
// the stored values, so a conversion would show.
TEST_F(PlayerPrefsTest, ReadsAreTyped) {
    PlayerPrefs::SetInt("INT", 7);
    PlayerPrefs::SetFloat("FLOAT", 1.5f);
    PlayerPrefs::SetString("STRING", "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("INT", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("INT", "def"), "def");
    EXPECT_EQ(PlayerPrefs::GetInt("FLOAT", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("FLOAT", "def"), "def");
    EXPECT_EQ(PlayerPrefs::GetInt("STRING", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("STRING", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("MISSING", 42), 42);

    // A set of another type replaces the value and its type.
    PlayerPrefs::SetString("INT", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("INT", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("INT"), "now text");
}

// Goes through three restarts. The first follows changes that were not saved, so the deleted KEPT
// returns with 1 and UNSAVED is gone. The other two follow a Save, so the single delete and then
// DeleteAll hold.
TEST_F(PlayerPrefsTest, UnsavedChangesAndDeletesStayInMemory) {
    PlayerPrefs::SetInt("KEPT", 1);
    PlayerPrefs::SetInt("DROPPED", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("UNSAVED", 3);
    PlayerPrefs::DeleteKey("KEPT");
    EXPECT_FALSE(PlayerPrefs::HasKey("KEPT"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("KEPT"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("UNSAVED"));

    PlayerPrefs::DeleteKey("DROPPED");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("DROPPED"));
    EXPECT_TRUE(PlayerPrefs::HasKey("KEPT"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("KEPT"));
}

TEST_F(PlayerPrefsTest, ValuesJsonCannotHoldNeverBreakTheFile) {
    PlayerPrefs::SetFloat("VOLUME", 0.25f);
    // JSON has no form for NaN or infinity. A refused set leaves the earlier value alone, so 0.25
    // is what stays in memory and what the save writes.
    PlayerPrefs::SetFloat("VOLUME", std::nanf(""));
    PlayerPrefs::SetFloat("VOLUME", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Debug::Contains("Refused non-finite float for key \"VOLUME\""));
    EXPECT_EQ(PlayerPrefs::GetFloat("VOLUME"), 0.25f);

    PlayerPrefs::SetString("NAME", "bad \xff byte");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("VOLUME"), 0.25f);
    // The byte FF cannot occur in UTF-8. It comes back as EF BF BD, the encoding of the
    // replacement character U+FFFD, and the text around it is kept.
    EXPECT_EQ(PlayerPrefs::GetString("NAME"), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(ErrorLines(), 0u);
}

// Covers two ways to have no place to save: no open store, and a path that names a regular file,
// inside which no prefs.json can be created. In the second case the values still work in memory
// and the file at that path keeps its contents.
TEST_F(PlayerPrefsTest, SaveFailsCleanlyWithoutAWritableFolder) {
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Debug::Contains("Save before Open"));

    const auto notAFolder = dir.Path() / "file";
    WriteFile(notAFolder, "x");
    PlayerPrefs::Open(notAFolder);
    PlayerPrefs::SetInt("A", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 1);
    EXPECT_EQ(ReadFile(notAFolder), "x");
}

// A fresh data folder holding `contents` as prefs.json, opened with a clean log.
std::unique_ptr<TempDir> OpenOn(const std::string& contents) {
    // The caller must hold on to the returned folder while the store is open on it, and has to
    // call Close itself. The log is cleared before Open, so the lines that loading writes are
    // there to check.
    auto dir = std::make_unique<TempDir>();
    WriteFile(dir->Path() / "prefs.json", contents);
    Debug::ClearCaptured();
    PlayerPrefs::Open(dir->Path());
    return dir;
}

struct CorruptCase {
    const char* label;
    std::string contents;
};

// These faults concern the file as a whole, so nothing is taken from it: the truncated case and
// the one with format 0 both show a readable A of 5, and A must still be missing. The file is
// moved to a new name, which leaves prefs.json absent until the next save.
TEST(PlayerPrefsCorruptTest, UnreadableFileIsKeptAsideAndDefaultsStart) {
    Debug::SetEcho(false);
    const CorruptCase cases[] = {
        {"empty file", ""},
        {"not json", "this is not json"},
        {"truncated", R"({"format":1,"values":{"A":{"i":5})"},
        {"array", "[1,2,3]"},
        {"no format", R"({"values":{}})"},
        {"format as text", R"({"format":"1","values":{}})"},
        {"format null", R"({"format":null,"values":{}})"},
        {"format below every release", R"({"format":0,"values":{"A":{"i":5}}})"},
        {"no values", R"({"format":1})"},
        {"values not an object", R"({"format":1,"values":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto folder = OpenOn(c.contents);
        const TempDir& dir = *folder;
        EXPECT_FALSE(PlayerPrefs::HasKey("A"));
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_TRUE(Debug::Contains("kept aside as prefs.corrupt-"));
        EXPECT_EQ(PlayerPrefs::Notice(), PlayerPrefs::OpenNotice::ProgressReset);
        const auto copies = CorruptCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u);
        // The copy must match byte for byte, so that whatever can still be recovered from it is
        // not lost.
        EXPECT_EQ(ReadFile(copies[0]), c.contents);
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));

        // The game carries on: new values save and load as usual.
        PlayerPrefs::SetInt("A", 9);
        // The path is free after the move, so this save creates a new prefs.json, unlike a file
        // from a newer format, where saving stays refused.
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir.Path());
        EXPECT_EQ(PlayerPrefs::GetInt("A"), 9);
        PlayerPrefs::Close();
    }
}

// The integer cases lie around the int32 range of -2147483648 to 2147483647: 3000000000 is above
// it, -2147483649 is one below it, and 18446744073709551615 would turn into -1 if it were forced
// into a signed 64-bit integer. 1e300 is beyond the largest float, about 3.4e38. A value is
// dropped and not clamped or rounded, so A must be missing.
TEST(PlayerPrefsCorruptTest, OneUnreadableValueIsDroppedAndTheOthersKept) {
    Debug::SetEcho(false);
    // Each holds one value this build cannot read, "A", beside two good ones.
    const CorruptCase cases[] = {
        {"untagged value", R"({"format":1,"values":{"B":{"i":7},"A":5,"C":{"s":"x"}}})"},
        {"unknown tag", R"({"format":1,"values":{"B":{"i":7},"A":{"b":true},"C":{"s":"x"}}})"},
        {"two tags", R"({"format":1,"values":{"B":{"i":7},"A":{"i":1,"f":2},"C":{"s":"x"}}})"},
        {"int of wrong type", R"({"format":1,"values":{"B":{"i":7},"A":{"i":"5"},"C":{"s":"x"}}})"},
        {"int out of range",
         R"({"format":1,"values":{"B":{"i":7},"A":{"i":3000000000},"C":{"s":"x"}}})"},
        {"fractional int", R"({"format":1,"values":{"B":{"i":7},"A":{"i":1.5},"C":{"s":"x"}}})"},
        {"float too large", R"({"format":1,"values":{"B":{"i":7},"A":{"f":1e300},"C":{"s":"x"}}})"},
        {"int too large", R"({"format":1,"values":{"B":{"i":7},"A":{"i":1e40},"C":{"s":"x"}}})"},
        {"int past 64 bits",
         R"({"format":1,"values":{"B":{"i":7},"A":{"i":18446744073709551615},"C":{"s":"x"}}})"},
        {"int below int32",
         R"({"format":1,"values":{"B":{"i":7},"A":{"i":-2147483649},"C":{"s":"x"}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto folder = OpenOn(c.contents);
        const TempDir& dir = *folder;
        EXPECT_FALSE(PlayerPrefs::HasKey("A"));
        EXPECT_EQ(PlayerPrefs::GetInt("B"), 7);
        EXPECT_EQ(PlayerPrefs::GetString("C"), "x");
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_TRUE(Debug::Contains("dropped the unreadable value of \"A\""));
        EXPECT_EQ(PlayerPrefs::Notice(), PlayerPrefs::OpenNotice::ProgressReset);
        const auto copies = CorruptCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u);
        // The copy is the whole original, with the dropped value still in it.
        EXPECT_EQ(ReadFile(copies[0]), c.contents);
        PlayerPrefs::Close();

        // The values that read are on disk at once, without waiting for a save.
        PlayerPrefs::Open(dir.Path());
        // The test has not called Save, so B can come only from a file that the first Open wrote
        // after dropping A. That file has no bad value left, which is why the notice below is
        // None.
        EXPECT_EQ(PlayerPrefs::GetInt("B"), 7);
        EXPECT_FALSE(PlayerPrefs::SavingFailed());
        EXPECT_EQ(PlayerPrefs::Notice(), PlayerPrefs::OpenNotice::None) << "told only once";
        PlayerPrefs::Close();
    }
}

// Neither moved aside nor written over, byte for byte, however often the game saves; the game
// plays on in memory and says so.
void ExpectLeftAsItIs(const std::filesystem::path& dir, const std::string& contents) {
    // Expects the store to be open on dir with a file it refused to load. Afterwards A is 9 in
    // memory and the store is still open, so the caller has to close it.
    PlayerPrefs::SetInt("A", 9);
    EXPECT_FALSE(PlayerPrefs::Save());
    // Saves a second time, so a refusal that held for one attempt and then let the file be
    // replaced would be caught.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::SavingFailed());
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 9);
    EXPECT_EQ(ReadFile(dir / "prefs.json"), contents);
    EXPECT_TRUE(CorruptCopies(dir).empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

// The format number is judged before the rest of the file. The first case has an A that this build
// could read and must not use, and the second has no values at all yet must count as newer, not as
// corrupt. 18446744073709551615 read as a signed 64-bit number would be -1, which would look like
// a format below every release and get the file moved aside.
TEST(PlayerPrefsNewerTest, ASaveFromALaterReleaseIsLeftAsItIsAndThePlayerTold) {
    Debug::SetEcho(false);
    const CorruptCase cases[] = {
        {"next format", R"({"format":2,"values":{"A":{"i":5}},"daily":[1,2]})"},
        {"next format, other shape", R"({"format":2,"progress":"v2"})"},
        {"format past int64", R"({"format":18446744073709551615,"values":{}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto folder = OpenOn(c.contents);
        const TempDir& dir = *folder;
        EXPECT_FALSE(PlayerPrefs::HasKey("A"));
        EXPECT_TRUE(Debug::Contains("is newer than this build"));
        EXPECT_EQ(PlayerPrefs::Notice(), PlayerPrefs::OpenNotice::NewerVersion);
        ExpectLeftAsItIs(dir.Path(), c.contents);
        PlayerPrefs::Close();
    }
}

// A save as large as the game can make: every chapter's levels with a board string of one
// character per slot of the largest level the rules allow and a solved mark, and ten years of
// daily results, beside today's keys.
PrefValues LargestValidSave() {
    // Makes 11787 entries: 7 options, 2 for each of the 400 levels, and 3 for each of 3660 days. A
    // new kind of saved key belongs here too, or the size check no longer covers it.
    PrefValues values;
    for (const char* key : {"SAVED_LEVEL_CH1", "SAVED_LEVEL_CH2", "OPTION_AUDIO_PITCH",
                            "OPTION_MUSIC", "OPTION_AUDIO", "OPTION_HAPTIC", "OPTION_THEME"}) {
        // The smallest int32 has the longest text of any, 11 characters with its sign.
        values.emplace(key, std::numeric_limits<int32_t>::min());
    }
    for (int chapter = 1; chapter <= 2; ++chapter) {
        for (int level = 1; level <= 200; ++level) {
            const std::string suffix =
                "_CH" + std::to_string(chapter) + "_" + std::to_string(level);
            // The tilde is one byte in UTF-8 and needs no escape in JSON, so a board takes as many
            // bytes in the file as it has slots.
            values.emplace("BOARD" + suffix, std::string(kMaxSlots, '~'));
            values.emplace("SOLVED" + suffix, 1);
        }
    }
    for (int day = 0; day < 10 * 366; ++day) {
        // A running number, not a calendar date: it goes from 20260000 to 20263659, so the keys
        // are distinct and have the eight digits of a date.
        const std::string date = "DAILY_" + std::to_string(20260000 + day);
        values.emplace(date + "_BOARD", std::string(80, '~'));
        values.emplace(date + "_SECONDS", -1.0e30f);
        values.emplace(date + "_MOVES", std::numeric_limits<int32_t>::min());
    }
    return values;
}

TEST(PlayerPrefsSizeTest, TheLargestValidSaveLoadsWithRoomToSpare) {
    Debug::SetEcho(false);
    Debug::ClearCaptured();
    TempDir dir;
    const PrefValues values = LargestValidSave();
    PlayerPrefs::Open(dir.Path());
    for (const auto& [key, value] : values) {
        // The typed setters are the way in, so the variant is taken apart here. What is neither an
        // int32 nor a float must be a string, and std::get would throw for any further type.
        if (const auto* i = std::get_if<int32_t>(&value)) {
            PlayerPrefs::SetInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            PlayerPrefs::SetFloat(key, *f);
        } else {
            PlayerPrefs::SetString(key, std::get<std::string>(value));
        }
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const auto size = std::filesystem::file_size(dir.Path() / "prefs.json");
    // The room to spare is a factor of four: the file must stay below a quarter of the cap, so
    // this fails long before a player's save could be refused.
    EXPECT_LT(size * 4, PlayerPrefsFile::kMaxBytes) << size << " bytes";

    PlayerPrefs::Open(dir.Path());
    for (const auto& [key, value] : values) {
        // Stops at the first missing key; going on could print thousands of failures for one
        // cause.
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetString("BOARD_CH2_200"), std::string(kMaxSlots, '~'));
    EXPECT_EQ(PlayerPrefs::GetFloat("DAILY_20260000_SECONDS"), -1.0e30f);
    EXPECT_FALSE(PlayerPrefs::SavingFailed());
    EXPECT_EQ(ErrorLines(), 0u);
    PlayerPrefs::Close();
}

TEST(PlayerPrefsSizeTest, AFileAboveTheCapIsLeftAsItIs) {
    Debug::SetEcho(false);
    // The cap itself is still allowed and one byte more is not, so the two sizes pin down the
    // comparison.
    for (const size_t size : {PlayerPrefsFile::kMaxBytes, PlayerPrefsFile::kMaxBytes + 1}) {
        SCOPED_TRACE(size);
        TempDir dir;
        // Well-formed, so only its size can be what refuses it.
        const std::string head = R"({"format":1,"values":{"A":{"s":")";
        const std::string tail = R"("}}})";
        // The frame around the filler is 32 + 4 = 36 bytes, so size - 36 letters make the file
        // exactly size bytes long.
        const std::string contents =
            head + std::string(size - head.size() - tail.size(), 'x') + tail;
        WriteFile(dir.Path() / "prefs.json", contents);
        Debug::ClearCaptured();

        PlayerPrefs::Open(dir.Path());
        if (size <= PlayerPrefsFile::kMaxBytes) {
            EXPECT_EQ(PlayerPrefs::GetString("A").size(),
                      contents.size() - head.size() - tail.size());
            // A file at the cap can also be written back, so a save that loads does not become one
            // that cannot be saved.
            EXPECT_TRUE(PlayerPrefs::Save());
            EXPECT_EQ(ErrorLines(), 0u);
        } else {
            EXPECT_TRUE(Debug::Contains("larger than the cap of " +
                                        std::to_string(PlayerPrefsFile::kMaxBytes) + " bytes"));
            EXPECT_EQ(PlayerPrefs::Notice(), PlayerPrefs::OpenNotice::CannotSave);
            ExpectLeftAsItIs(dir.Path(), contents);
        }
        PlayerPrefs::Close();
    }
}

// Save must clear the name and create its own file there. Opening the existing name would follow a
// link and write into the folder outside, and renaming a link would leave prefs.json as a link.
TEST(PlayerPrefsTempFileTest, WhatSitsAtTheTemporaryNameIsReplacedNeverWrittenThrough) {
    Debug::SetEcho(false);
    struct Plant {
        const char* label;
        // Puts something at `temp`; `outside` is a folder beyond the data folder.
        std::function<void(const std::filesystem::path& temp, const std::filesystem::path& outside)>
            make;
    };
    const Plant plants[] = {
        {"link to a file outside",
         [](const auto& temp, const auto& outside) {
             WriteFile(outside / "victim", "precious");
             std::filesystem::create_symlink(outside / "victim", temp);
         }},
        {"dangling link",
         [](const auto& temp, const auto& outside) {
             // The target does not exist, so a plain open that creates files would make it in the
             // outside folder; its absence is checked after the save.
             std::filesystem::create_symlink(outside / "created", temp);
         }},
        {"link to a folder",
         [](const auto& temp, const auto& outside) {
             std::filesystem::create_directory(outside / "folder");
             std::filesystem::create_directory_symlink(outside / "folder", temp);
         }},
        {"leftover of a save cut short",
         [](const auto& temp, const auto&) { WriteFile(temp, R"({"format":1,"val)"); }},
    };
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.label);
        TempDir dir;
        TempDir outside;
        plant.make(dir.Path() / "prefs.json.tmp", outside.Path());
        Debug::ClearCaptured();
        PlayerPrefs::Open(dir.Path());
        PlayerPrefs::SetString("VALUE", "NEW");
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();

        // symlink_status looks at the link itself. A plain exists follows it and would report a
        // dangling link left behind as absent.
        EXPECT_FALSE(std::filesystem::exists(
            std::filesystem::symlink_status(dir.Path() / "prefs.json.tmp")));
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(dir.Path() / "prefs.json")));
        EXPECT_FALSE(std::filesystem::exists(outside.Path() / "created"));
        // Just one of the plants makes a victim file and one makes a folder, so these checks apply
        // where the target is present.
        if (std::filesystem::exists(outside.Path() / "victim")) {
            EXPECT_EQ(ReadFile(outside.Path() / "victim"), "precious");
        }
        if (std::filesystem::exists(outside.Path() / "folder")) {
            EXPECT_TRUE(std::filesystem::is_empty(outside.Path() / "folder"));
        }
        // Opens once more to show that the value went into prefs.json under the data folder and
        // not to the place a link led to.
        PlayerPrefs::Open(dir.Path());
        EXPECT_EQ(PlayerPrefs::GetString("VALUE"), "NEW");
        EXPECT_EQ(ErrorLines(), 0u);
        PlayerPrefs::Close();
    }
}

TEST(PlayerPrefsCorruptTest, EarlierKeptAsideFilesAreNeverOverwritten) {
    Debug::SetEcho(false);
    TempDir dir;
    // Each round writes an unreadable file, and Open moves it aside. The rounds follow one another
    // at once, so a name built from a coarse clock alone would repeat and one copy would replace
    // another.
    for (const char* contents : {"first", "second", "third"}) {
        WriteFile(dir.Path() / "prefs.json", contents);
        PlayerPrefs::Open(dir.Path());
        PlayerPrefs::Close();
    }
    std::vector<std::string> kept;
    for (const auto& copy : CorruptCopies(dir.Path())) {
        kept.push_back(ReadFile(copy));
    }
    // The directory lists the copies in no fixed order, so they are sorted before the comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

}  // namespace
