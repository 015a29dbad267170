// The game's screens as drawn off-screen, in both themes, against digests held here: each
// picture is averaged over 60 x 60 pixel blocks (9 x 16 blocks at 540 x 960) and every block
// must stay within a few levels of its recorded colour. Averages absorb the last-bit
// differences of font rasterisers and blenders between machines; a moved, recoloured,
// missing or extra element still shifts its block well past the tolerance.
//
// A change to the picture on purpose updates the digests: the failure message prints the new
// one, and the commit says which screens it changes and why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"

namespace {

constexpr int kBlock = 60;
constexpr int kTolerance = 4;

struct Screen {
    const char* theme;  // "light" or "dark"
    const char* name;   // run label / shot name
    const char* digest;
};

// A run of the binary: which level it starts on, the script after the menu is up, and the
// language it speaks (English unless named).
struct Run {
    const char* label;
    int level;
    const char* script;
    std::vector<const char*> shots;
    int width = 540, height = 960;  // the window
    const char* save = "";          // the first chapter's level records
    const char* language = "en";
    const char* dailySolved = "";  // the daily boards' solved days
};

// The menu and the options window opened over the play screen, in a language of each script.
constexpr const char* kOptionsScript =
    "shot menu\n"
    "tapui StartButton_Bridge\nwait 1.5\ntapui OptionButton\nwait 1\nshot options\n";

const Run kRuns[] = {
    {"Level1",
     1,
     "shot menu\n"
     "tapui StartButton_Bridge\nwait 1.5\nshot play\n"
     "tapui HintButton\nwait 0.5\nshot message\n"
     "tapui MessageWindow_Single/Button1\nwait 0.5\n"
     "drag 251.54 737.63 251.54 514.62 6\nwait 4.5\nshot cleared\n",
     {"menu", "play", "message", "cleared"},
     540,
     960,
     ""},
    {"RiverLevel6", 6, "tapui StartButton_Bridge\nwait 1.5\nshot play\n", {"play"}, 540, 960, ""},
    {"Level55", 55, "tapui StartButton_Bridge\nwait 1.5\nshot play\n", {"play"}, 540, 960, ""},
    {"German", 1, kOptionsScript, {"menu", "options"}, 540, 960, "", "de"},
    {"Japanese", 1, kOptionsScript, {"menu", "options"}, 540, 960, "", "ja"},
    {"Arabic", 1, kOptionsScript, {"menu", "options"}, 540, 960, "", "ar"},
    {"Hindi", 1, kOptionsScript, {"menu", "options"}, 540, 960, "", "hi"},
    // The access options: tile marks on the tiles and in a hint marker, the buttons for a left
    // hand, and the larger text over a tutorial page.
    {"Access55",
     55,
     "option tileMarks on\ntapui StartButton_Bridge\nwait 1.5\ntapui HintButton\nwait 0.6\n"
     "tapui MessageWindow_Double/Button1\nwait 1\nshot marks\n",
     {"marks"},
     540,
     960,
     ""},
    {"Access1",
     1,
     "option leftHanded on\ntapui StartButton_Bridge\nwait 1.5\nshot lefthanded\n"
     "option leftHanded off\noption largeText on\nwait 0.5\nshot largetext\n",
     {"lefthanded", "largetext"},
     540,
     960,
     ""},
    // Two drops: undo and restart at full strength, then restart's question.
    {"Level30Moves",
     30,
     "tapui StartButton_Bridge\nwait 1.5\n"
     "drag 285 775.28 150 592.5 6\ndrag 397.8 235.35 120 491.25 6\nwait 0.5\nshot moves\n"
     "tapui RestartButton\nwait 0.5\nshot restart\n",
     {"moves", "restart"},
     540,
     960,
     ""},
};

// The level select on the phone shapes, with marks of every kind on screen.
constexpr const char* kSelectScript =
    "tapui LevelSelectButton_Bridge\nwait 0.5\nkey home\nwait 0.1\nshot select\n";
constexpr const char* kSelectRecords = "1;c5,s9,,c3";
const Run kSelectRuns[] = {
    {"LevelSelect9x16", 8, kSelectScript, {"select"}, 540, 960, kSelectRecords},
    {"LevelSelect9x21", 8, kSelectScript, {"select"}, 540, 1260, kSelectRecords},
    {"LevelSelect3x4", 8, kSelectScript, {"select"}, 768, 1024, kSelectRecords},
};

// The daily calendar with solved days in and out of a streak, today standing out.
constexpr const char* kCalendarScript =
    "today 2027-01-04\ntapui CalendarButton\nwait 0.5\nshot calendar\n";
const Run kCalendarRuns[] = {
    {"Calendar9x16",
     1,
     kCalendarScript,
     {"calendar"},
     540,
     960,
     "",
     "en",
     "1;20807,20819,20821,20822"},
};

void PrintTo(const Run& run, std::ostream* os) {
    *os << run.label;
}

// clang-format off
const Screen kScreens[] = {
#include "sdl/screen_digests.inc"
};
// clang-format on

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Block averages as hex, three bytes a block, rows top to bottom; empty when unreadable.
std::string Digest(const std::filesystem::path& png) {
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    if (raw == nullptr) {
        return {};
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (image == nullptr) {
        return {};
    }
    std::string out;
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    for (int by = 0; by + kBlock <= image->h; by += kBlock) {
        for (int bx = 0; bx + kBlock <= image->w; bx += kBlock) {
            long sum[3] = {0, 0, 0};
            for (int y = by; y < by + kBlock; ++y) {
                const uint8_t* row = pixels + y * image->pitch + bx * 4;
                for (int x = 0; x < kBlock; ++x) {
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += row[x * 4 + c];
                    }
                }
            }
            for (long s : sum) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x",
                              static_cast<unsigned>((s + kBlock * kBlock / 2) / (kBlock * kBlock)));
                out += hex;
            }
        }
    }
    SDL_FreeSurface(image);
    return out;
}

// The blocks (index, channel) that differ by more than the tolerance, as text; empty when
// the digests agree.
std::string Differences(const std::string& want, const std::string& got) {
    if (want.size() != got.size()) {
        return "digest sizes differ: " + std::to_string(want.size()) + " against " +
               std::to_string(got.size());
    }
    std::string out;
    for (size_t i = 0; i + 1 < want.size(); i += 2) {
        const int a = std::stoi(want.substr(i, 2), nullptr, 16);
        const int b = std::stoi(got.substr(i, 2), nullptr, 16);
        if (std::abs(a - b) > kTolerance) {
            const size_t block = i / 6;
            out += " block " + std::to_string(block) + " ch " + std::to_string(i / 2 % 3) + ": " +
                   std::to_string(a) + "->" + std::to_string(b) + ";";
        }
    }
    return out;
}

const Screen* Find(const std::string& theme, const std::string& name) {
    for (const Screen& s : kScreens) {
        if (theme == s.theme && name == s.name) {
            return &s;
        }
    }
    return nullptr;
}

class ScreenDigest : public testing::TestWithParam<std::tuple<Run, bool>> {};

TEST_P(ScreenDigest, ScreensMatchTheirRecordedDigests) {
    const auto& [run, dark] = GetParam();
    const std::string theme = dark ? "dark" : "light";
    TempDir dir;
    engine::PlayerPrefs::Open(dir.Path() / "data");
    engine::PlayerPrefs::SetInt("OPTION_THEME", dark ? 1 : 0);
    engine::PlayerPrefs::SetInt("SAVED_LEVEL_CH1", run.level - 1);
    if (*run.save != '\0') {
        engine::PlayerPrefs::SetString("LEVEL_RECORDS_CH1", run.save);
    }
    if (*run.dailySolved != '\0') {
        engine::PlayerPrefs::SetString("DAILY_SOLVED", run.dailySolved);
    }
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    {
        std::ofstream script(dir.Path() / "script.txt");
        script << "wait 3\n" << run.script << "quit\n";
    }
    const std::string cmd =
        std::string(QUILLORY_BINARY) + " --headless --seed 7 --lang " + std::string(run.language) +
        " --window " + std::to_string(run.width) + "x" + std::to_string(run.height) +
        " --data-dir " + (dir.Path() / "data").string() + " --content " + QUILLORY_CONTENT_DIR +
        " --screenshot-dir " + dir.Path().string() + " --script " +
        (dir.Path() / "script.txt").string() + " > " + (dir.Path() / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir.Path() / "out.txt");

    for (const char* shot : run.shots) {
        const std::string got = Digest(dir.Path() / (std::string(shot) + ".png"));
        ASSERT_FALSE(got.empty()) << shot << ": no readable screenshot\n"
                                  << ReadText(dir.Path() / "out.txt");
        const std::string name = std::string(run.label) + "/" + shot;
        const Screen* want = Find(theme, name);
        std::string entry = "{\"" + theme + "\", \"" + name + "\",";
        const size_t rowChars = static_cast<size_t>(run.width / kBlock * 6);
        for (size_t row = 0; row < got.size(); row += rowChars) {
            entry += "\n    \"" + got.substr(row, rowChars) + "\"";
        }
        entry += "},";
        if (want == nullptr || std::string(want->digest) != got) {
            const std::string diff = want ? Differences(want->digest, got) : "no recorded digest";
            EXPECT_TRUE(diff.empty()) << theme << " " << name << ":" << diff
                                      << "\nnew digest, if the picture changed on purpose:\n"
                                      << entry;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenDigest,
                         testing::Combine(testing::ValuesIn(kRuns), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Run, bool>>& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "Dark" : "Light");
                         });
INSTANTIATE_TEST_SUITE_P(Calendar, ScreenDigest,
                         testing::Combine(testing::ValuesIn(kCalendarRuns), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Run, bool>>& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "Dark" : "Light");
                         });
INSTANTIATE_TEST_SUITE_P(LevelSelect, ScreenDigest,
                         testing::Combine(testing::ValuesIn(kSelectRuns), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Run, bool>>& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "Dark" : "Light");
                         });

}  // namespace
