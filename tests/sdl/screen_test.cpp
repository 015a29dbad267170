// The windowed build on a real (virtual) display: start the binary with a script, take a
// screenshot, and check it has the window's size and is not blank.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "sdl/virtual_display.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run of the windowed build in a fresh folder, on the display it is given or on a virtual one
// of its own; it fails rather than skips when it can have neither.
class WindowedRun {
public:
    explicit WindowedRun(const std::string& name)
        : dir(std::filesystem::temp_directory_path() /
              ("quillory-" + name + "-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir);
        display = ownDisplay.GivenOrOwn(dir / "xvfb.txt", error);
    }
    ~WindowedRun() { std::filesystem::remove_all(dir); }

    // Runs `script` with `env` before the program and `args` after it; the exit status.
    int Run(const std::string& script, const std::string& env, const std::string& args) {
        std::ofstream(dir / "script.txt") << script;
        // The display's GL drivers keep allocations past exit that are not ours to free; leak
        // checking of our own code happens in every headless test.
        const std::string cmd = "DISPLAY=" + display + " " + env + " ASAN_OPTIONS=detect_leaks=0 " +
                                std::string(QUILLORY_BINARY) + " " + args + " --data-dir " +
                                (dir / "data").string() + " --screenshot-dir " + dir.string() +
                                " --script " + (dir / "script.txt").string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
        return std::system(cmd.c_str());
    }
    std::string Output() const { return ReadText(dir / "out.txt"); }

    const std::filesystem::path dir;
    std::string display;
    std::string error;

private:
    VirtualDisplay ownDisplay;
};

TEST(ScreenTest, WindowedBuildWritesANonBlankScreenshot) {
    WindowedRun run("screen");
    ASSERT_FALSE(run.display.empty()) << run.error;
    ASSERT_EQ(run.Run("frames 30\nshot window\nquit\n", "", ""), 0)
        << "on display " << run.display << ":\n"
        << run.Output();
    const auto png = run.dir / "window.png";
    ASSERT_TRUE(std::filesystem::exists(png));

    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    std::set<uint32_t> colours;
    for (int y = 0; y < image->h; y += 7) {
        const auto* row = static_cast<const uint32_t*>(image->pixels) + y * (image->pitch / 4);
        for (int x = 0; x < image->w; x += 7) {
            colours.insert(row[x]);
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 2u) << "a blank frame has one colour";
}

// A window skips gathering its draw list while nothing is written; here it gathers every frame
// anyway and the game logs any frame whose picture changed unmarked, through the menu, a
// level's opening, a hint, a drag and the clear.
TEST(ScreenTest, EveryChangeOfAPlayedLevelIsMarked) {
    WindowedRun run("marks");
    ASSERT_FALSE(run.display.empty()) << run.error;
    const std::string script =
        "wait 3\ntapui StartButton_Bridge\nwait 1.5\ntapui HintButton\nwait 0.5\n"
        "tapui MessageWindow_Single/Button1\nwait 0.5\n"
        "drag 251.54 737.63 251.54 514.62 6\nwait 4.5\nquit\n";
    ASSERT_EQ(run.Run(script, "QUILLORY_CHECK_MARKS=1",
                      std::string("--seed 7 --content ") + QUILLORY_CONTENT_DIR),
              0)
        << run.Output();
    const std::string out = run.Output();
    EXPECT_EQ(out.find("without a mark"), std::string::npos) << out;
}

}  // namespace
