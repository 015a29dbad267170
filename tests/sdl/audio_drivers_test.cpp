// Choosing SDL's audio drivers: without a sound card the drivers that can only fail on one
// (and print their own errors doing so) are left out, and the windowed game started where
// no sound device exists says so in one line.
#include "engine/backend/sdl/audio_drivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sdl/virtual_display.h"

namespace {

// The order matters: the expected strings below list the surviving drivers in this same order.
const std::vector<std::string> kDebianDrivers = {"pulseaudio", "alsa", "sndio", "pipewire",
                                                 "dsp",        "disk", "dummy"};

TEST(AudioDrivers, WithoutACardOnlyTheDriversThatNeedNoneAreTried) {
    struct Case {
        std::vector<std::string> compiled;
        bool card;
        std::string tried;
    };
    // Without a card alsa and sndio drop out, while disk and dummy are left out either way. When
    // nothing remains, as with alsa, disk and dummy and no card, the answer is an empty string.
    const Case cases[] = {
        {kDebianDrivers, true, "pulseaudio,alsa,sndio,pipewire,dsp"},
        {kDebianDrivers, false, "pulseaudio,pipewire,dsp"},
        {{"alsa", "disk", "dummy"}, false, ""},
        {{"alsa", "disk", "dummy"}, true, "alsa"},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::sdl::AudioDriversToTry(c.compiled, c.card), c.tried)
            << "card: " << c.card << ", drivers: " << c.compiled.size();
    }
}

TEST(AudioDrivers, ReadsTheKernelsListOfCards) {
    // The random suffix keeps test processes that run at the same time from writing to each
    // other's list.
    const auto file = std::filesystem::path(testing::TempDir()) /
                      ("quillory-cards-" + std::to_string(std::random_device{}()));
    struct Case {
        const char* text;
        bool card;
    };
    // Having text is not enough to mean a card: the first case is a non-empty list that names
    // none. The third spreads one card over two lines, and the fourth starts at index 1 instead of
    // 0.
    const Case cases[] = {
        {"--- no soundcards ---\n", false},
        {"", false},
        {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
         "                      HDA Intel PCH at 0xf7f10000 irq 32\n",
         true},
        {"  1 [Device         ]: USB-Audio - USB Audio Device\n", true},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read. Opening it again truncates what the previous case wrote.
        std::ofstream(file) << c.text;
        EXPECT_EQ(engine::sdl::ListsSoundCard(file), c.card) << c.text;
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(engine::sdl::ListsSoundCard(file)) << "no list at all: no ALSA, no card";
}

// Wherever it runs: with a sound device no line is about audio, without one a single line.
TEST(AudioDrivers, TheWindowedGameReportsAMissingSoundDeviceInOneLine) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quillory-audio-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    // Declared at test scope so that it outlives the game's run below. An empty display name from
    // it means failure, with the reason in error.
    VirtualDisplay ownDisplay;
    std::string error;
    const std::string display = ownDisplay.GivenOrOwn(dir / "xvfb.txt", error);
    ASSERT_FALSE(display.empty()) << error;
    // Five frames and then quit, so the game ends by itself and the system call below returns.
    std::ofstream(dir / "script.txt") << "frames 5\nquit\n";
    // The game picks its own drivers only when none is named.
    const std::string cmd =
        "env -u SDL_AUDIODRIVER DISPLAY=" + display + " ASAN_OPTIONS=detect_leaks=0 " +
        std::string(QUILLORY_BINARY) + " --data-dir " + (dir / "data").string() + " --script " +
        (dir / "script.txt").string() + " > /dev/null 2> " + (dir / "err.txt").string();
    // A game that crashes or exits with an error stops the test here, before its output is judged.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    std::string line;
    std::vector<std::string> aboutSound;
    while (std::getline(err, line)) {
        std::string lower = line;
        // The lambda takes unsigned char because tolower is undefined for negative values, which
        // bytes above 127 would be where char is signed.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // ALSA's own messages are refused separately from the count below, so even a single one
        // fails. The search text is lower case because the line has been lowered.
        EXPECT_EQ(lower.find("alsa lib"), std::string::npos) << line;
        // A line holding both words is counted once.
        if (lower.find("audio") != std::string::npos || lower.find("sound") != std::string::npos) {
            aboutSound.push_back(line);
        }
    }
    // Gathers the counted lines so that a failure shows their text and not just their number.
    std::ostringstream all;
    for (const std::string& l : aboutSound)
        all << l << "\n";
    EXPECT_LE(aboutSound.size(), 1u) << all.str();
    std::filesystem::remove_all(dir);
}

}  // namespace
