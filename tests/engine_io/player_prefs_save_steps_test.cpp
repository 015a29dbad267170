// The steps of a crash-safe save, watched through the store's file-operations seam: their
// order, every byte written before the sync, and what a failure of each step leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/player_prefs_file.h"
#include "engine_io/recording_file_ops.h"
#include "engine_io/temp_dir.h"

namespace {

using engine::Debug;
using engine::PlayerPrefs;

class PrefsSaveStepsTest : public ::testing::Test {
protected:
    // dir is declared before files and so is built first, which this initializer needs.
    PrefsSaveStepsTest() : files(std::make_shared<RecordingFileOps>(dir.Path())) {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    ~PrefsSaveStepsTest() override { PlayerPrefs::Close(); }

    // A store holding OLD on disk, reopened through the recording seam with NEW set in memory.
    void OpenWithASavedFile() {
        // Saving OLD through the ordinary operations first resets whatever an earlier table row
        // left on disk. The calls made by the reopening are cleared, so a test sees just what
        // follows, and NEW stays unsaved until the test calls Save.
        PlayerPrefs::Open(dir.Path());
        PlayerPrefs::SetString("VALUE", "OLD");
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir.Path(), files);
        files->calls.clear();
        PlayerPrefs::SetString("VALUE", "NEW");
    }
    std::string OnDisk() {
        // Acts as a restart: Close drops unsaved values, and the plain reopening reads the file
        // without the seam. Check values in memory before calling this, as they are gone
        // afterwards. The default "none" marks a missing key.
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir.Path());
        return PlayerPrefs::GetString("VALUE", "none");
    }
    std::filesystem::path File() const { return dir.Path() / "prefs.json"; }

    TempDir dir;
    std::shared_ptr<RecordingFileOps> files;
};

TEST_F(PrefsSaveStepsTest, SaveWritesEveryByteSyncsRenamesAndSyncsTheFolderInThatOrder) {
    OpenWithASavedFile();
    PlayerPrefs::SetString("BLOB", std::string(10000, 'x'));
    files->maxWrite = 1500;  // short writes must be resumed, not taken for the whole file

    // At 1500 bytes a write, a file of over 10000 bytes takes at least seven writes; the expected
    // list still has one write line, with the total.
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto size = std::filesystem::file_size(File());
    EXPECT_GT(size, 10000u);
    // The sync before the rename keeps the final name from pointing at data that is not yet on
    // disk, and the folder sync after it makes the rename itself durable.
    const std::vector<std::string> expected = {
        "open prefs.json.tmp for writing",
        "write prefs.json.tmp (" + std::to_string(size) + " bytes)",
        "sync prefs.json.tmp",
        "close prefs.json.tmp",
        "rename prefs.json.tmp to prefs.json",
        "open . (folder)",
        "sync .",
        "close .",
    };
    EXPECT_EQ(files->calls, expected);
    EXPECT_EQ(OnDisk(), "NEW");
}

TEST_F(PrefsSaveStepsTest, LoadingReadsTheFileThroughTheSeamAndRetriesAnInterruptedRead) {
    OpenWithASavedFile();
    // Loading happens inside Open, so the failure has to be armed between this Close and the next
    // Open. NEW was not saved, which is why OLD comes back.
    PlayerPrefs::Close();
    files->Fail("read", "prefs.json", EINTR);
    PlayerPrefs::Open(dir.Path(), files);
    EXPECT_EQ(PlayerPrefs::GetString("VALUE"), "OLD");
    EXPECT_EQ(files->calls,
              (std::vector<std::string>{"open prefs.json for reading", "stat prefs.json",
                                        "read prefs.json", "close prefs.json"}));
    EXPECT_TRUE(Debug::Captured().empty());
}

struct StepFailure {
    const char* op;
    const char* name;
    int error;
    const char* logged;  // the step the error line names; empty when the save must succeed
    const char* onDisk;  // the value a restart finds
};

// The rename is the turning point: a failure up to and including it leaves OLD under the final
// name, while a failure of the folder steps after it leaves NEW although Save returns false. EINTR
// on a write is not a failure, since the write is tried again, so its row expects success and has
// no logged text.
TEST_F(PrefsSaveStepsTest, AFailedStepFailsTheSaveAndLeavesTheLastGoodFile) {
    const StepFailure cases[] = {
        {"open", "prefs.json.tmp", ENOSPC, "cannot create temporary file", "OLD"},
        {"write", "prefs.json.tmp", ENOSPC, "write failed", "OLD"},
        {"write", "prefs.json.tmp", EINTR, "", "NEW"},
        {"sync", "prefs.json.tmp", EIO, "sync failed", "OLD"},
        {"close", "prefs.json.tmp", EIO, "close failed", "OLD"},
        {"rename", "prefs.json.tmp", EACCES, "rename failed", "OLD"},
        // The new file is in place but its name may not survive a power cut: still a failure.
        {"open", ".", EACCES, "cannot open folder to sync it", "NEW"},
        {"sync", ".", EIO, "folder sync failed", "NEW"},
    };
    for (const StepFailure& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.name + ": " + std::strerror(c.error));
        OpenWithASavedFile();
        Debug::ClearCaptured();
        files->Fail(c.op, c.name, c.error);
        const bool succeeds = c.logged[0] == '\0';

        EXPECT_EQ(PlayerPrefs::Save(), succeeds);
        // Has to come before OnDisk, which replaces the values in memory with those from the file.
        EXPECT_EQ(PlayerPrefs::GetString("VALUE"), "NEW") << "memory keeps the new value";
        if (!succeeds) {
            // The line joins the step and the system's error text, so the EIO row for sync expects
            // "sync failed: " and the text for EIO. The fallback message avoids calling front on
            // an empty log.
            EXPECT_TRUE(Debug::Contains(std::string(c.logged) + ": " + std::strerror(c.error)))
                << (Debug::Captured().empty() ? "nothing logged" : Debug::CapturedTexts().front());
        }
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp"));
        EXPECT_EQ(OnDisk(), c.onDisk);
        PlayerPrefs::Close();
    }
}

// An error while reading says nothing about the contents, so the file is neither treated as
// corrupt nor replaced; a save from the store that failed to load would wipe the player's
// progress.
TEST_F(PrefsSaveStepsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const StepFailure cases[] = {
        {"open", "prefs.json", EACCES, "cannot open", "OLD"},
        {"open", "prefs.json", EIO, "cannot open", "OLD"},
        {"stat", "prefs.json", EIO, "cannot look at it", "OLD"},
        {"read", "prefs.json", EIO, "read failed", "OLD"},
    };
    for (const StepFailure& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.name + ": " + std::strerror(c.error));
        OpenWithASavedFile();
        PlayerPrefs::Close();
        Debug::ClearCaptured();
        files->Fail(c.op, c.name, c.error);
        PlayerPrefs::Open(dir.Path(), files);
        EXPECT_TRUE(Debug::Contains(std::string(c.logged) + ": " + std::strerror(c.error)));
        EXPECT_TRUE(PlayerPrefs::SavingFailed()) << "the game is told";

        // Play goes on in memory; no save touches the file, and the refusal is logged once.
        files->calls.clear();
        PlayerPrefs::SetString("VALUE", "NEW");
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetString("VALUE"), "NEW");
        EXPECT_EQ(files->calls, std::vector<std::string>{}) << "no file work at all";
        size_t refusals = 0;
        for (const std::string& line : Debug::CapturedTexts()) {
            refusals += line.find("Not saving") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(refusals, 1u);
        // A temporary file or a copy set aside would show up here as a second name.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            EXPECT_EQ(entry.path().filename(), "prefs.json") << "nothing moved or added";
        }
        EXPECT_EQ(OnDisk(), c.onDisk);
        PlayerPrefs::Close();
    }
}

TEST_F(PrefsSaveStepsTest, AFifoInTheFilesPlaceIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    PlayerPrefs::Open(dir.Path(), files);  // would block for a writer if opened plainly
    EXPECT_TRUE(Debug::Contains("not a regular file"));
    EXPECT_TRUE(PlayerPrefs::SavingFailed());
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::is_fifo(File())) << "left as it is";
}

TEST_F(PrefsSaveStepsTest, AFileAboveTheCapIsRefusedBeforeAByteIsRead) {
    {
        std::ofstream out(File(), std::ios::binary);
        // Seeking past the end and then writing one byte gives a file of kMaxBytes + 1 bytes, one
        // over the cap, without writing the bytes between.
        out.seekp(static_cast<std::streamoff>(engine::PlayerPrefsFile::kMaxBytes));
        out.put('}');
    }
    PlayerPrefs::Open(dir.Path(), files);
    // The size from stat is enough to refuse the file, so no read line appears.
    EXPECT_EQ(files->calls, (std::vector<std::string>{"open prefs.json for reading",
                                                      "stat prefs.json", "close prefs.json"}));
    EXPECT_TRUE(Debug::Contains("larger than the cap"));
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(std::filesystem::file_size(File()), engine::PlayerPrefsFile::kMaxBytes + 1);
}

TEST_F(PrefsSaveStepsTest, AFailedSaveIsReportedUntilTheStoreIsOpenedAgain) {
    OpenWithASavedFile();
    EXPECT_FALSE(PlayerPrefs::SavingFailed());
    // The armed failure strikes once, so the first Save fails and the second goes through.
    files->Fail("write", "prefs.json.tmp", ENOSPC);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::SavingFailed());
    EXPECT_TRUE(PlayerPrefs::Save()) << "a later save may still work";
    EXPECT_EQ(OnDisk(), "NEW");
    // OnDisk has closed and opened the store again, and the fresh store starts without the
    // failure.
    EXPECT_FALSE(PlayerPrefs::SavingFailed());
}

}  // namespace
