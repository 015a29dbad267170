// Boards made on the device: each is an ordinary level record that passes the level checks and
// has exactly one solution over the cells usable on some screen shape; a date or a seed and
// step always name the same board, however the work is sliced; and the calendar days behind
// the daily board are read strictly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/level/gen/board_maker.h"
#include "core/level/gen/board_recipes.h"
#include "core/level/gen/puzzle.h"
#include "core/level/gen/solver.h"
#include "core/level/level_rules.h"
#include "core/level/slot_type.h"

namespace {

// Proves a board from scratch with a budget far above the maker's, so the count is exact.
void ExpectProvenUnique(const LevelData& board, const std::string& name) {
    const std::vector<std::string> faults = level_rules::Check(board);
    EXPECT_TRUE(faults.empty()) << name << ": " << faults.front();
    const LevelCheck check = LevelChecker::Check(board, board.l, {2, 20'000'000});
    EXPECT_TRUE(check.faults.empty()) << name << ": " << check.faults.front();
    EXPECT_EQ(check.solve.count, 1) << name;
    EXPECT_FALSE(check.solve.budgetHit) << name;
    EXPECT_EQ(check.proof.count, 1) << name << ": not solvable on every shape";
    // A level file like any other: it reads back as the same record.
    std::string why;
    const auto again = ParseLevelData(WriteLevelData(board, true), &why);
    ASSERT_TRUE(again.has_value()) << name << ": " << why;
    EXPECT_EQ(WriteLevelData(*again, false), WriteLevelData(board, false)) << name;
}

int32_t MovableTiles(const LevelData& board) {
    int32_t n = 0;
    for (const SlotData& s : board.sl) {
        n += s.g > 0 ? 1 : 0;
    }
    return n;
}

TEST(MadeBoardsTest, DailyBoardsOfAHundredDaysAreProvenUnique) {
    const int64_t first = DayNumber({2027, 1, 4});
    for (int64_t day = first; day < first + 100; ++day) {
        const UtcDate date = DateOfDay(day);
        const auto board = BoardMaker::Make(DailyOrder(date));
        ASSERT_TRUE(board.has_value()) << ToString(date);
        ExpectProvenUnique(*board, ToString(date));
    }
}

TEST(MadeBoardsTest, EndlessBoardsOverSeedsAndStepsAreProvenUnique) {
    // Every step up to past the top, for a few seeds, and some far steps.
    std::vector<std::pair<uint64_t, int32_t>> cases;
    for (const uint64_t seed : {0ull, 1ull, 77ull}) {
        for (int32_t step = 0; step <= kEndlessTopStep + 3; ++step) {
            cases.emplace_back(seed, step);
        }
    }
    for (const int32_t step : {100, 999, 123456}) {
        cases.emplace_back(5, step);
    }
    for (const auto& [seed, step] : cases) {
        const std::string name = "seed " + std::to_string(seed) + " step " + std::to_string(step);
        const auto board = BoardMaker::Make(EndlessOrder(seed, step));
        ASSERT_TRUE(board.has_value()) << name;
        ExpectProvenUnique(*board, name);
    }
}

TEST(MadeBoardsTest, TheWeekRisesFromMondayToSunday) {
    // Two weeks, one of each designer.
    for (const UtcDate monday : {UtcDate{2027, 1, 4}, UtcDate{2027, 1, 11}}) {
        int32_t before = 0;
        for (int32_t d = 0; d < 7; ++d) {
            const UtcDate date = DateOfDay(DayNumber(monday) + d);
            ASSERT_EQ(Weekday(date), d);
            const auto board = BoardMaker::Make(DailyOrder(date));
            ASSERT_TRUE(board.has_value()) << ToString(date);
            EXPECT_GT(MovableTiles(*board), before) << ToString(date);
            before = MovableTiles(*board);
        }
    }
}

TEST(MadeBoardsTest, BoardsMixBothChaptersKinds) {
    // Bridges across paths come from the first chapter, bridges out of regions from the second.
    std::set<SlotType> kinds;
    for (int32_t d = 0; d < 14; ++d) {
        const auto board = BoardMaker::Make(DailyOrder(DateOfDay(DayNumber({2027, 1, 4}) + d)));
        ASSERT_TRUE(board.has_value());
        for (const SlotData& s : board->sl) {
            kinds.insert(s.Type());
        }
    }
    for (const SlotType k :
         {SlotType::SLOT_BRIDGE_V, SlotType::SLOT_BRIDGE_H, SlotType::SLOT_SPIKE_1,
          SlotType::SLOT_SPIKE_2, SlotType::SLOT_DECO_TREE_1, SlotType::SLOT_POINT}) {
        EXPECT_TRUE(kinds.count(k)) << ToString(k);
    }
}

TEST(MadeBoardsTest, EndlessBoardsGrowWithTheStepUpToTheTop) {
    int32_t before = 0;
    for (int32_t step = 0; step <= kEndlessTopStep; step += 2) {
        const BoardOrder order = EndlessOrder(9, step);
        EXPECT_GE(order.recipe.tiles, before) << step;
        before = order.recipe.tiles;
    }
    EXPECT_EQ(EndlessOrder(9, kEndlessTopStep + 500).recipe.tiles,
              EndlessOrder(9, kEndlessTopStep).recipe.tiles);
    // Far steps are new boards, not the top step again.
    EXPECT_NE(EndlessOrder(9, kEndlessTopStep + 2).recipe.seed,
              EndlessOrder(9, kEndlessTopStep).recipe.seed);
}

// Fixed boards: the browser test checks the same file, so the two builds cannot drift apart.
std::optional<BoardOrder> OrderNamed(const std::string& name) {
    if (name.rfind("daily ", 0) == 0) {
        const auto date = ParseUtcDate(name.substr(6));
        return date ? std::optional<BoardOrder>(DailyOrder(*date)) : std::nullopt;
    }
    unsigned long long seed = 0;
    int step = 0;
    if (std::sscanf(name.c_str(), "endless %llu %d", &seed, &step) == 2) {
        return EndlessOrder(seed, step);
    }
    return std::nullopt;
}

TEST(MadeBoardsTest, FixedDatesAndStepsGiveFixedBoards) {
    const std::filesystem::path file = std::filesystem::path(QUILLORY_CONTENT_DIR).parent_path() /
                                       "tests/level/board_digests.json";
    std::ifstream in(file);
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object() && table["boards"].is_array()) << file;
    ASSERT_FALSE(table["boards"].empty());
    for (const nlohmann::json& entry : table["boards"]) {
        const std::string name = entry.value("request", "");
        const auto order = OrderNamed(name);
        ASSERT_TRUE(order.has_value()) << "'" << name << "'";
        const auto board = BoardMaker::Make(*order);
        ASSERT_TRUE(board.has_value()) << name;
        char hex[20];
        std::snprintf(hex, sizeof hex, "%016" PRIx64, BoardDigest(*board));
        EXPECT_EQ(hex, entry.value("digest", "")) << name;
    }
}

TEST(MadeBoardsTest, SlicingTheWorkGivesTheSameBoard) {
    const BoardOrder order = EndlessOrder(3, kEndlessTopStep);
    const auto whole = BoardMaker::Make(order);
    ASSERT_TRUE(whole.has_value());
    for (const int64_t slice : {int64_t{1}, int64_t{5'000}, int64_t{200'000}}) {
        BoardMaker maker(order);
        int32_t calls = 0;
        while (!maker.Work(slice)) {
            ++calls;
        }
        ASSERT_TRUE(maker.Board().has_value()) << slice;
        EXPECT_EQ(WriteLevelData(*maker.Board(), false), WriteLevelData(*whole, false)) << slice;
        // The smallest slice stops after each candidate.
        if (slice == 1) {
            EXPECT_EQ(calls + 1, maker.Attempts());
        }
    }
}

TEST(MadeBoardsTest, AnOrderThatCannotBeMetEndsWithNoBoard) {
    BoardOrder order = EndlessOrder(1, 0);
    // More tiles than any box holds.
    order.recipe.tiles = 60;
    order.recipe.groups = 6;
    order.recipe.width = 4;
    order.recipe.rows = 3;
    order.recipe.attempts = 30;
    BoardMaker maker(order);
    while (!maker.Work(kCandidateNodeBudget)) {
    }
    EXPECT_FALSE(maker.Board().has_value());
    EXPECT_EQ(maker.Attempts(), 30);
    EXPECT_FALSE(maker.Rejected().empty());
}

TEST(UtcDateTest, OnlyRealDaysInStrictFormAreRead) {
    const char* bad[] = {"",           "2027-02-29", "2100-02-29",  "2027-13-01",
                         "2027-00-10", "2027-01-00", "2027-04-31",  "27-01-01",
                         "2027-1-01",  "2027/01/01", "2027-01-01x", " 2027-01-01",
                         "+027-01-01", "1999-12-31", "2027-0a-01",  "2027-01-1 "};
    for (const char* text : bad) {
        EXPECT_FALSE(ParseUtcDate(text).has_value()) << "'" << text << "'";
    }
    const std::pair<const char*, UtcDate> good[] = {{"2028-02-29", {2028, 2, 29}},
                                                    {"2000-02-29", {2000, 2, 29}},
                                                    {"2026-12-31", {2026, 12, 31}},
                                                    {"9999-12-31", {9999, 12, 31}}};
    for (const auto& [text, date] : good) {
        const auto read = ParseUtcDate(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, date) << text;
        EXPECT_EQ(ToString(*read), text);
    }
}

TEST(UtcDateTest, DaysCountAndPlaceInTheWeek) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(DayNumber({2000, 3, 1}), 11017);
    EXPECT_EQ(Weekday({1970, 1, 1}), 3);   // Thursday
    EXPECT_EQ(Weekday({2027, 1, 4}), 0);   // Monday
    EXPECT_EQ(Weekday({2027, 1, 10}), 6);  // Sunday
    for (int64_t day = DayNumber({2000, 1, 1}); day < DayNumber({2000, 1, 1}) + 3000; day += 7) {
        EXPECT_EQ(DayNumber(DateOfDay(day)), day);
    }
    EXPECT_EQ(DayNumber(DateOfDay(DayNumber({9999, 12, 31}))), DayNumber({9999, 12, 31}));
}

}  // namespace
