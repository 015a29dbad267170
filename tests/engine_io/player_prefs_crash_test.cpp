// Crash safety of PlayerPrefs::Save: a child process saves in a loop and is killed at a
// random moment; the file it leaves must always load and hold a value the child saved.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"

namespace {

using engine::Debug;
using engine::PlayerPrefs;

// Big enough that a save takes several blocks; its letter and suffix tie it to its counter.
std::string BlobFor(int32_t counter) {
    return std::string(48 * 1024, static_cast<char>('a' + counter % 26)) + std::to_string(counter);
}

[[noreturn]] void RunSaver(const std::filesystem::path& dir, int reportFd) {
    Debug::SetEcho(false);
    PlayerPrefs::Open(dir);
    int32_t counter = PlayerPrefs::GetInt("COUNTER");
    for (;;) {
        ++counter;
        PlayerPrefs::SetInt("COUNTER", counter);
        PlayerPrefs::SetString("BLOB", BlobFor(counter));
        if (!PlayerPrefs::Save()) {
            _exit(2);
        }
        // Reported only once Save returned: from here on the file must hold this or later.
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) {
            _exit(3);
        }
    }
}

bool ReadCounter(int fd, int32_t& counter) {
    return read(fd, &counter, sizeof counter) == static_cast<ssize_t>(sizeof counter);
}

// 20 rounds in every test run; scripts/kill-test asks for more with QUILLORY_KILL_ROUNDS.
int Rounds() {
    if (const char* asked = std::getenv("QUILLORY_KILL_ROUNDS")) {
        const long n = std::strtol(asked, nullptr, 10);
        if (n > 0 && n <= 100000) {
            return static_cast<int>(n);
        }
    }
    return 20;
}

uint32_t TestSeed() {
    if (const char* fixed = std::getenv("QUILLORY_TEST_SEED")) {
        return static_cast<uint32_t>(std::strtoul(fixed, nullptr, 10));
    }
    return std::random_device{}();
}

TEST(PlayerPrefsCrashTest, KillDuringSaveNeverLeavesATornFile) {
    Debug::SetEcho(false);
    const uint32_t seed = TestSeed();
    std::cout << "PlayerPrefsCrashTest seed " << seed << " (QUILLORY_TEST_SEED to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    TempDir dir;

    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunSaver(dir.Path(), pipeFds[1]);
        }
        close(pipeFds[1]);

        // Wait for a first completed save, so the kill lands inside the save loop.
        int32_t lastSaved = 0;
        const bool started = ReadCounter(pipeFds[0], lastSaved);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (int32_t next = 0; ReadCounter(pipeFds[0], next);) {
            lastSaved = next;
        }
        close(pipeFds[0]);
        ASSERT_TRUE(started) << "the saving child ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed on its own";

        Debug::ClearCaptured();
        PlayerPrefs::Open(dir.Path());
        const int32_t loaded = PlayerPrefs::GetInt("COUNTER");
        const std::string blob = PlayerPrefs::GetString("BLOB");
        PlayerPrefs::Close();
        EXPECT_TRUE(Debug::Captured().empty()) << Debug::CapturedTexts().front();
        // The save in flight at the kill may or may not have landed; nothing older may show.
        EXPECT_TRUE(loaded == lastSaved || loaded == lastSaved + 1)
            << "loaded " << loaded << ", last reported save " << lastSaved;
        EXPECT_EQ(blob, BlobFor(loaded));
    }
}

}  // namespace
