// leveltool: solves, verifies, generates and describes the game's levels by the game's own
// rules, and writes the boards the game makes on the device (daily, endless). Exit codes: 0
// success, 1 a check failed, 2 bad usage or unreadable input.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_checker.h"
#include "content_store.h"
#include "core/level/gen/board_recipes.h"
#include "core/level/gen/puzzle.h"
#include "level_generator.h"
#include "solution_json.h"
#include "stats_report.h"

namespace {

// Turns the command line into a call of one command function and its result into an exit code.
// main takes the first argument as the command and hands the rest on; the command checks them
// before it does any work and returns the usage code when they don't fit. Solving, verifying,
// measuring and generating are done by the tool's other classes, while daily and endless both
// build a board order and share WriteBoard to print the result. LevelGenerator::Run uses the same
// numbers for its exit codes, so Generate passes them through unchanged.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: leveltool solve FILE [--max N] [--budget NODES] [--cells every|some]\n"
                 "       leveltool verify [CONTENT]\n"
                 "       leveltool generate RECIPE [--content CONTENT]\n"
                 "       leveltool stats [CONTENT] [--plot FILE]\n"
                 "       leveltool daily YYYY-MM-DD\n"
                 "       leveltool endless SEED STEP\n"
                 "CONTENT defaults to "
              << ContentStore::DefaultContent().string() << "\n";
    return kUsage;
}

// Takes digits only, so signs, spaces and fractions give none, and so does a value of zero.
std::optional<int64_t> ParseCount(std::string_view text) {
    // Twelve digits reach at most 999999999999, which int64_t holds easily, so the loop below
    // needs no overflow check.
    if (text.empty() || text.size() > 12) {
        return std::nullopt;
    }
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Shifts the value one decimal place for each digit: "250" goes 2, 25, 250.
        v = v * 10 + (c - '0');
    }
    return v > 0 ? std::optional<int64_t>(v) : std::nullopt;
}

int Solve(const std::vector<std::string>& args) {
    if (args.empty()) {
        return Usage();
    }
    SolveLimits limits;
    for (size_t i = 1; i < args.size(); ++i) {
        // The value must follow the option. A trailing --cells without one fails this test and the
        // next, and ends in the usage text.
        if (args[i] == "--cells" && i + 1 < args.size()) {
            const std::string& reach = args[++i];
            if (reach != "every" && reach != "some") {
                std::cerr << "leveltool: --cells takes every or some\n";
                return kUsage;
            }
            limits.reach = reach == "every" ? CellReach::EveryShape : CellReach::SomeShape;
            continue;
        }
        const bool isMax = args[i] == "--max";
        if ((isMax || args[i] == "--budget") && i + 1 < args.size()) {
            const auto v = ParseCount(args[++i]);
            if (!v) {
                // i already points at the value, so the option's name is one place back.
                std::cerr << "leveltool: " << args[i - 1] << " needs a positive number\n";
                return kUsage;
            }
            (isMax ? limits.maxSolutions : limits.nodeBudget) = *v;
        } else {
            return Usage();
        }
    }
    std::string why;
    const auto text = ContentStore::ReadText(args[0], why);
    if (!text) {
        std::cerr << args[0] << ": " << why << "\n";
        return kUsage;
    }
    const auto level = ParseLevelData(*text, &why);
    if (!level) {
        std::cerr << args[0] << ": " << why << "\n";
        return kUsage;
    }
    Puzzle puzzle;
    std::vector<std::string> faults;
    if (!Puzzle::Build(*level, puzzle, faults)) {
        for (const std::string& f : faults) {
            std::cerr << args[0] << ": " << f << "\n";
        }
        // The file could be read and parsed, so a broken board counts as a failed check and not as
        // bad input.
        return kFailed;
    }
    const SolveResult result = Solver::Solve(puzzle, limits);
    std::cout << SolutionJson::Write(result) << "\n";
    // The result is printed even when the search was cut short; the note goes to stderr so that
    // stdout holds nothing but the JSON.
    if (result.budgetHit) {
        std::cerr << args[0] << ": search budget of " << limits.nodeBudget
                  << " nodes hit; the count is a lower bound\n";
    }
    // One solution is enough for success, even after a budget hit. Zero fails in both cases,
    // whether the search was complete or not.
    return result.count > 0 ? kOk : kFailed;
}

// Looks at the first argument only, so callers must have refused longer lists before.
std::filesystem::path ContentArg(const std::vector<std::string>& args) {
    return args.empty() ? ContentStore::DefaultContent() : std::filesystem::path(args[0]);
}

int Verify(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        return Usage();
    }
    // steady_clock never runs backwards, so a change of the system time can't spoil the measured
    // duration.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> faults =
        ContentChecker::Verify(ContentArg(args), ContentChecker::ShippedRules());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& f : faults) {
        std::cerr << f << "\n";
    }
    if (!faults.empty()) {
        std::cerr << "leveltool verify: " << faults.size() << " fault(s)\n";
        return kFailed;
    }
    std::cout << "leveltool verify: content OK (" << seconds << " s)\n";
    return kOk;
}

int Stats(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::filesystem::path plot;
    // Takes --plot and its file out wherever they stand and leaves the rest as the content
    // argument. A repeated --plot keeps the last file; an empty path means that no plot is drawn.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--plot" && i + 1 < args.size()) {
            plot = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.size() > 1) {
        return Usage();
    }
    return StatsReport::Write(ContentArg(rest), std::cout, plot) ? kOk : kFailed;
}

int Generate(const std::vector<std::string>& args) {
    if (args.empty()) {
        return Usage();
    }
    std::filesystem::path content = ContentStore::DefaultContent();
    // Just two forms are accepted: the recipe alone, or the recipe followed by --content and a
    // folder, in that order.
    if (args.size() == 3 && args[1] == "--content") {
        content = args[2];
    } else if (args.size() != 1) {
        return Usage();
    }
    return LevelGenerator::Run(args[0], content, std::cout, std::cerr);
}

// Writes a made board as a level file on stdout, so that another solver can check it.
int WriteBoard(const BoardOrder& order, const std::string& what) {
    // Make gives none when the order's attempts run out. Nothing goes to stdout then, so a reader
    // of the output never gets half a level.
    const std::optional<LevelData> board = BoardMaker::Make(order);
    if (!board) {
        std::cerr << "leveltool: no board for " << what << " within " << order.recipe.attempts
                  << " candidates\n";
        return kFailed;
    }
    std::cout << WriteLevelData(*board, true) << "\n";
    return kOk;
}

int Daily(const std::vector<std::string>& args) {
    // The count is tested before args[0] is touched, and a wrong count and an invalid date end in
    // the same message.
    const std::optional<UtcDate> date = args.size() == 1 ? ParseUtcDate(args[0]) : std::nullopt;
    if (!date) {
        std::cerr << "leveltool daily: needs one date YYYY-MM-DD (a real day, years " << kFirstYear
                  << " ... " << kLastYear << ")\n";
        return kUsage;
    }
    return WriteBoard(DailyOrder(*date), "day " + ToString(*date));
}

int Endless(const std::vector<std::string>& args) {
    // Seed 0 and step 0 are boards too; ParseCount takes positive numbers only.
    auto number = [](const std::string& text) -> std::optional<int64_t> {
        // Only the exact text "0" is let through here; "00" goes to ParseCount and is refused
        // there.
        return text == "0" ? std::optional<int64_t>(0) : ParseCount(text);
    };
    const auto seed = args.size() == 2 ? number(args[0]) : std::nullopt;
    const auto step = args.size() == 2 ? number(args[1]) : std::nullopt;
    // The bound on step makes the cast to int32_t below lossless, and the seed is kept to twelve
    // digits by ParseCount. The tests for missing values come first, so *step is read only when it
    // exists.
    if (!seed || !step || *step > 1'000'000) {
        std::cerr << "leveltool endless: needs SEED (0 ... 999999999999) and STEP (0 ... "
                     "1000000)\n";
        return kUsage;
    }
    return WriteBoard(EndlessOrder(static_cast<uint64_t>(*seed), static_cast<int32_t>(*step)),
                      "seed " + args[0] + " step " + args[1]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string command = argv[1];
    // With a command and nothing after it, both iterators are equal and args is empty, which the
    // command functions handle themselves.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "solve") {
        return Solve(args);
    }
    if (command == "verify") {
        return Verify(args);
    }
    if (command == "stats") {
        return Stats(args);
    }
    if (command == "generate") {
        return Generate(args);
    }
    if (command == "daily") {
        return Daily(args);
    }
    if (command == "endless") {
        return Endless(args);
    }
    return Usage();
}
