// Making boards on the device: generating and proving a board of the size of the first
// chapter's level 100 (6 groups, 42 tiles, the endless run's top step), a different seed each
// iteration, beside the bare baseline of loading that shipped level (reading its file, parsing
// it and running the level checks the game runs). The p99 of the made boards is the figure to
// read: goal 50 ms natively. Each iteration's own time is taken, so the counters give p50, p99
// and the worst beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/level/gen/board_maker.h"
#include "core/level/gen/board_recipes.h"
#include "core/level/level_data.h"
#include "core/level/level_rules.h"

namespace {

using Clock = std::chrono::steady_clock;

void Percentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double share) {
        return ms[std::min(ms.size() - 1,
                           static_cast<size_t>(share * static_cast<double>(ms.size())))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = ms.back();
}

void BM_LoadShippedLevel100(benchmark::State& state) {
    const std::string file = std::string(QUILLORY_CONTENT_DIR) + "/Levels/Chapter_1/level_100.json";
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        const auto level = ParseLevelData(text.str(), &why);
        if (!level) {
            state.SkipWithError(("level 100: " + why).c_str());
            return;
        }
        benchmark::DoNotOptimize(level_rules::Check(*level));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Percentiles(state, ms);
}
BENCHMARK(BM_LoadShippedLevel100)->Unit(benchmark::kMillisecond);

// `step` picks the designer: the top step draws paths, the one below regions.
void MakeBoards(benchmark::State& state, int32_t step) {
    std::vector<double> ms;
    uint64_t seed = 1;
    int64_t attempts = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        BoardMaker maker(EndlessOrder(seed++, step));
        while (!maker.Work(kCandidateNodeBudget)) {
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!maker.Board()) {
            state.SkipWithError("no board within the attempts");
            return;
        }
        attempts += maker.Attempts();
    }
    state.counters["candidates"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
    Percentiles(state, ms);
}

void BM_MakeBoardOfLevel100Size(benchmark::State& state) {
    MakeBoards(state, kEndlessTopStep);
}
BENCHMARK(BM_MakeBoardOfLevel100Size)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_MakeRegionBoardOfTopSize(benchmark::State& state) {
    MakeBoards(state, kEndlessTopStep - 1);
}
BENCHMARK(BM_MakeRegionBoardOfTopSize)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
