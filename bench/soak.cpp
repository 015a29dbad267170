// Soak: the headless game plays every level of both chapters PASSES times (20 by default), with
// a few random drags before each solving one, through the script driver's own commands. It
// prints, per pass, the peak resident memory of that pass and the frame-time percentiles of
// the frames it stepped, and at the end how far passes 2 ... n drift from pass 2. Built in the
// sanitizer build too, where LeakSanitizer reports any leak when it exits. Not a test: it
// measures, and fails only when the game stops answering or loses its place in a chapter. It
// plays as a finger would, grabbing a group by a tile that shows and sending home a group in
// the way, so a level it cannot clear points at the game: that level is counted and shown,
// with each group that took no press on any of its tiles, and the run goes on.
//   soak [PASSES] [SEED]      SEED picks the random drags (the same seed, the same run)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "core/level/chapter_table.h"
#include "core/level/level_data.h"
#include "core/level/level_list.h"
#include "engine/backend/null/null_backend.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "peak_rss.h"
#include "core/level/gen/puzzle.h"
#include "core/level/gen/solver.h"

namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using bench::PeakRssKiB;
using bench::ResetPeakRss;

// Where each group's tiles go in the level tool's first solution, per level.
struct Target {
    int32_t group;
    std::vector<GridCoord> cells;  // the group's tiles, in board order
};
using LevelPlan = std::vector<Target>;

std::optional<LevelPlan> PlanOf(const LevelData& level) {
    Puzzle puzzle;
    std::vector<std::string> faults;
    if (!Puzzle::Build(level, puzzle, faults)) {
        return std::nullopt;
    }
    SolveLimits limits;
    limits.maxSolutions = 1;
    limits.keepSolutions = 1;
    limits.reach = CellReach::EveryShape;
    const SolveResult result = Solver::Solve(puzzle, limits);
    if (result.solutions.empty()) {
        return std::nullopt;
    }
    LevelPlan plan;
    for (const GroupPlacement& g : result.solutions[0].groups) {
        plan.push_back({g.group, g.coords});
    }
    return plan;
}

class Soak {
public:
    Soak(const fs::path& content, const fs::path& data, const std::vector<int>& counts)
        : runner(engine, backend, false), driver(runner, std::nullopt) {
        engine::Debug::SetEcho(false);
        engine.headless = true;
        engine.backend = &backend;
        engine::Resources::SetContentRoot(content);
        engine::PlayerPrefs::Open(data);
        // Every level already cleared, so that Next always leads to the following level, even
        // after one the random drags left unsolved.
        for (size_t c = 0; c < kChapters.size() && c < counts.size(); ++c) {
            engine::PlayerPrefs::SetInt(kChapters[c].saveKey, counts[c]);
        }
        // Between-levels ads would cover the board; the soak is about play.
        const fs::path settings = data / "no-ads.json";
        std::ofstream(settings) << R"({"Ads": {"AdMob": {}}})";
        app::GameOptions options;
        options.settingsFile = settings;
        const std::string first = app::RegisterGame(engine, options);
        if (!first.empty()) {
            engine.LoadScene(first);
        }
        frameTimes.reserve(1 << 20);
    }
    ~Soak() {
        engine::PlayerPrefs::Save();
        engine::HttpRequest::ShutdownAll();
        engine::MainThread::Clear();
        engine.DestroyAll();
        engine::PlayerPrefs::Close();
    }

    ordered_json Send(const std::string& command) {
        bool quit = false;
        ordered_json answer = driver.Execute(command, quit);
        engine::Debug::ClearCaptured();  // the log would grow for ever otherwise
        return answer;
    }
    // Steps `seconds` of game time frame by frame, timing each frame.
    void Wait(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            runner.Frame(app::ScriptDriver::kFrame);
            frameTimes.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        engine::Debug::ClearCaptured();
    }
    bool Tap(const std::string& name) { return Send("tapui " + name).value("ok", false); }

    // A few drags between random points of the screen, as a player trying things.
    void RandomDrags(std::mt19937& random) {
        std::uniform_real_distribution<float> x(0, static_cast<float>(engine.screenWidth));
        std::uniform_real_distribution<float> y(0, static_cast<float>(engine.screenHeight));
        for (int i = 0; i < 3; ++i) {
            Send("drag " + std::to_string(x(random)) + " " + std::to_string(y(random)) + " " +
                 std::to_string(x(random)) + " " + std::to_string(y(random)) + " 4");
            Wait(0.5);
            DismissWindows();
        }
    }

    // A random drag may end as a tap on a button: a box or the options it opens is closed the
    // way a player would, so that the board takes touches again.
    void DismissWindows() {
        for (int i = 0; i < 3; ++i) {
            const ordered_json ui = Send("state")["ui"];
            if (ui["message"].is_object()) {
                Tap(ui["message"].value("type", "") == "Double" ? "MessageWindow_Double/Button2"
                                                                : "MessageWindow_Single/Button1");
            } else if (ui.value("optionsOpen", false)) {
                Tap("CloseButton");
            } else {
                return;
            }
            Wait(0.6);
        }
    }

    // Places every group on its cells of the plan; true when the level cleared. Groups the
    // random drags left on others' cells block them: whatever is not in place after a round
    // goes back to its spawn point (a release off the screen does that), and the next round
    // places it from there.
    bool Solve(const LevelPlan& plan) {
        for (int round = 0; round < 6; ++round) {
            for (const Target& t : plan) {
                if (Cleared()) {
                    return true;
                }
                if (!InPlace(t)) {
                    DragGroup(t.group, [&](size_t k) -> std::optional<ordered_json> {
                        const ordered_json cell = Send("cell " + std::to_string(t.cells[k].x) +
                                                       " " + std::to_string(t.cells[k].y));
                        if (!cell.value("exists", false)) {
                            return std::nullopt;
                        }
                        return cell["screen"];
                    });
                }
            }
            if (Cleared()) {
                return true;
            }
            DismissWindows();
            for (const Target& t : plan) {
                if (!InPlace(t)) {
                    DragGroup(t.group, [](size_t) -> std::optional<ordered_json> {
                        return ordered_json::array({-40.0, -40.0});
                    });
                }
            }
        }
        return Cleared();
    }

    bool Cleared() { return Send("state")["isCleared"] == true; }

    // The tiles of group `g` in board order, as the state gives them now.
    std::vector<ordered_json> TilesOf(int32_t g) {
        ordered_json state = Send("state");  // not const: a screen without a board reads empty
        std::vector<ordered_json> tiles;
        for (const ordered_json& tile : state["board"]["tiles"]) {
            if (tile["group"].get<int32_t>() == g) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    bool InPlace(const Target& t) {
        const std::vector<ordered_json> tiles = TilesOf(t.group);
        if (tiles.size() != t.cells.size()) {
            return false;
        }
        for (size_t k = 0; k < tiles.size(); ++k) {
            if (tiles[k]["snapped"] != true || tiles[k]["x"] != t.cells[k].x ||
                tiles[k]["y"] != t.cells[k].y) {
                return false;
            }
        }
        return true;
    }

    // Drags group `g` by one of its tiles so that tile k ends at screen point `to(k)`, as a
    // player would: a tile lying under a fixed or a placed one does not take the press (the
    // finger gets the tile drawn on top), so the next tile of the group is tried. True once
    // the group moved.
    template <class Where>
    bool DragGroup(int32_t g, Where to) {
        const std::vector<ordered_json> before = TilesOf(g);
        for (size_t k = 0; k < before.size(); ++k) {
            const std::optional<ordered_json> end = to(k);
            if (!end || !before[k]["screen"].is_array()) {
                continue;
            }
            const ordered_json& from = before[k]["screen"];
            Send("drag " + std::to_string(from[0].get<double>()) + " " +
                 std::to_string(from[1].get<double>()) + " " +
                 std::to_string((*end)[0].get<double>()) + " " +
                 std::to_string((*end)[1].get<double>()) + " 3");
            Wait(0.6);  // the group settles before the next one is picked
            if (TilesOf(g) != before) {
                return true;
            }
        }
        return false;
    }

    // Whether a press on some tile of group `g` lifts it: pressed, moved a little and put
    // back, tile by tile. Asked only of a level that did not clear.
    bool TakesPress(int32_t g) {
        const std::vector<ordered_json> tiles = TilesOf(g);
        for (const ordered_json& tile : tiles) {
            const std::string x = std::to_string(tile["screen"][0].get<double>());
            const std::string y = std::to_string(tile["screen"][1].get<double>());
            const std::string nudged = std::to_string(tile["screen"][1].get<double>() + 6);
            Send("press " + x + " " + y);
            Send("move " + x + " " + nudged);
            const bool lifted = TilesOf(g) != tiles;
            Send("move " + x + " " + y);
            Send("release " + x + " " + y);
            Wait(0.6);
            if (lifted) {
                return true;
            }
        }
        return false;
    }

    // Steps until the level on screen can be played: a random tap on Prev or Next loads
    // another one under the cover.
    void WaitPlayable() {
        for (int i = 0; i < 50 && Send("state")["isCleared"] != false; ++i) {
            Wait(0.1);
        }
    }

    int CurrentLevel() {
        const std::string name = Send("state")["board"].value("name", "");
        const size_t cut = name.rfind('_');
        return cut == std::string::npos ? 0 : std::atoi(name.c_str() + cut + 1);
    }

    std::vector<double> frameTimes;
    engine::Engine engine;

private:
    engine::NullBackend backend;
    app::Runner runner;
    app::ScriptDriver driver;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const auto seed =
        argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 20240611u;
    const fs::path content = QUILLORY_CONTENT_DIR;
    char pattern[] = "/tmp/quillory-soak-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("soak: mkdtemp");
        return 1;
    }
    const fs::path data = pattern;

    // Every level's plan, worked out once before the clock starts.
    std::vector<std::vector<LevelPlan>> plans;
    for (const ChapterInfo& chapter : kChapters) {
        const auto list =
            ParseLevelList(ReadText(content / (std::string(chapter.listFile) + ".json")), nullptr);
        std::vector<LevelPlan> levels(list ? list->size() + 1 : 1);
        for (const LevelListData& entry : list.value_or(std::vector<LevelListData>{})) {
            const auto level =
                ParseLevelData(ReadText(content / chapter.folder / entry.p), nullptr);
            const auto plan = level ? PlanOf(*level) : std::nullopt;
            if (!plan || entry.l < 1 || static_cast<size_t>(entry.l) >= levels.size()) {
                std::cerr << "soak: no plan for chapter " << chapter.number << " level " << entry.l
                          << '\n';
                return 1;
            }
            levels[static_cast<size_t>(entry.l)] = *plan;
        }
        plans.push_back(std::move(levels));
    }

    int failures = 0;
    int unsolved = 0;
    int moved = 0;
    std::vector<long> peaks;
    {
        std::vector<int> counts;
        for (const auto& levels : plans) {
            counts.push_back(static_cast<int>(levels.size()) - 1);
        }
        Soak soak(content, data, counts);
        std::mt19937 random(seed);
        soak.Wait(3.0);  // splash to menu
        std::printf("pass  levels  peak RSS KiB  frame p50 us  frame p99 us\n");
        for (int pass = 1; pass <= passes; ++pass) {
            ResetPeakRss();
            soak.frameTimes.clear();
            int played = 0;
            for (size_t c = 0; c < kChapters.size(); ++c) {
                const int count = static_cast<int>(plans[c].size()) - 1;
                soak.Tap(kChapters[c].startButton);
                soak.Wait(1.5);
                if (soak.CurrentLevel() != 1) {
                    // A cleared chapter resumes at its last level: its end box starts it over.
                    soak.Tap("NextLevelButton");
                    soak.Wait(0.6);
                    soak.Tap("MessageWindow_Double/Button2");
                    soak.Wait(1.5);
                }
                int level = soak.CurrentLevel();
                while (true) {
                    if (level < 1 || level > count) {
                        std::cerr << "soak: no level of chapter " << c + 1 << " shown\n";
                        ++failures;
                        break;
                    }
                    soak.RandomDrags(random);
                    soak.WaitPlayable();
                    if (const int shown = soak.CurrentLevel(); shown != level) {
                        // A random drag that ended as a tap on Prev or Next: play where it led.
                        ++moved;
                        level = shown;
                        continue;
                    }
                    if (soak.Solve(plans[c][static_cast<size_t>(level)])) {
                        ++played;
                    } else {
                        ++unsolved;
                        std::cerr << "soak: chapter " << c + 1 << " level " << level
                                  << " did not clear";
                        for (const Target& t : plans[c][static_cast<size_t>(level)]) {
                            if (!soak.InPlace(t) && !soak.TakesPress(t.group)) {
                                std::cerr << "; group " << t.group << " takes no press";
                            }
                        }
                        std::cerr << '\n';
                    }
                    soak.Wait(2.3);  // the celebration, then the navigator is back
                    if (level == count) {
                        break;
                    }
                    soak.Tap("NextLevelButton");
                    soak.Wait(1.2);
                    if (soak.CurrentLevel() != ++level) {
                        std::cerr << "soak: Next did not lead to chapter " << c + 1 << " level "
                                  << level << '\n';
                        ++failures;
                        break;
                    }
                }
                // Back to the menu through the options window, for the other chapter.
                soak.Tap("OptionButton");
                soak.Wait(0.5);
                soak.Tap("ExitButton");
                soak.Wait(1.0);
                soak.Tap("MessageWindow_Double/Button1");
                soak.Wait(2.0);
            }
            peaks.push_back(PeakRssKiB());
            std::printf("%4d  %6d  %12ld  %12.0f  %12.0f\n", pass, played, peaks.back(),
                        Percentile(soak.frameTimes, 0.50), Percentile(soak.frameTimes, 0.99));
            std::fflush(stdout);
            if (failures > 0) {
                break;
            }
        }
    }
    if (peaks.size() >= 2) {
        long lo = peaks[1], hi = peaks[1];
        for (size_t i = 1; i < peaks.size(); ++i) {
            lo = std::min(lo, peaks[i]);
            hi = std::max(hi, peaks[i]);
        }
        std::printf("passes 2-%zu: peak RSS %ld ... %ld KiB, %+.1f %% ... %+.1f %% of pass 2\n",
                    peaks.size(), lo, hi, 100.0 * static_cast<double>(lo - peaks[1]) / peaks[1],
                    100.0 * static_cast<double>(hi - peaks[1]) / peaks[1]);
    }
    std::printf("levels that did not clear: %d; levels changed by a random tap: %d\n", unsolved,
                moved);
    fs::remove_all(data);
    return failures == 0 ? 0 : 1;
}
