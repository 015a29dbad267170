// Daily and endless records: a clock that jumps about never corrupts the solved days, never drops
// one and never counts one twice; a damaged or later build's string is refused as a whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/level/daily_record.h"
#include "core/level/endless_record.h"

namespace {

// Runs the two stored-record codecs through tables of cases. The daily test carries one string
// from step to step, so each row rests on the days left by the rows above it, and rows can't be
// reordered or dropped without recomputing the later ones. The two damage tables take each string
// alone and check both the fault and that no partial data comes back. Days are written as offsets
// from one fixed day number, which keeps the cases free of the real clock.
const int64_t kDay = DayNumber({2027, 1, 4});  // a Monday

// One step of a player's days: the device clock reads `today`, the player solves `solve` (or
// nothing), and the stored string is read back before the next step, as a relaunch would.
struct ClockStep {
    const char* what;
    int64_t today;
    std::optional<int64_t> solve;
    // Compared only when `solve` holds a day; in the rows that merely move the clock, `Added` is a
    // filler.
    daily_record::SolveOutcome outcome;
    int32_t streak;
    size_t solvedDays;
};

TEST(DailyRecordTest, ClockMovesKeepEverySolvedDayOnce) {
    using enum daily_record::SolveOutcome;
    // The streak may end today or yesterday. With kDay - 4, kDay and kDay + 1 solved, adding kDay
    // - 1 under a clock at kDay + 1 joins three days in a row, so it is 3, while kDay - 4 stays
    // apart. At kDay + 3 neither that day nor kDay + 2 is solved, so it is 0. The refused kDay + 1
    // is already in the record, which shows that Future wins over AlreadySolved.
    const ClockStep steps[] = {
        {"first solve", kDay, kDay, Added, 1, 1},
        {"next day, before solving: the streak holds", kDay + 1, std::nullopt, Added, 1, 1},
        {"next day solved", kDay + 1, kDay + 1, Added, 2, 2},
        {"clock back five days: later days kept, not counted", kDay - 4, std::nullopt, Added, 0, 2},
        {"a day after the clock's today is refused", kDay - 4, kDay + 1, Future, 0, 2},
        {"an older day solved on the moved clock", kDay - 4, kDay - 4, Added, 1, 3},
        {"clock forward again: the same day twice counts once", kDay + 1, kDay + 1, AlreadySolved,
         2, 3},
        {"replaying a past day fills the gap", kDay + 1, kDay - 1, Added, 3, 4},
        {"a missed day breaks the streak, not the days", kDay + 3, std::nullopt, Added, 0, 4},
        {"clock far ahead", kDay + 400, kDay + 400, Added, 1, 5},
        {"clock back past every solve", kDay - 400, std::nullopt, Added, 0, 5},
    };
    // Starts empty, so the first step also shows that a player without a record decodes with no
    // fault.
    std::string stored;
    for (const ClockStep& s : steps) {
        daily_record::Decoded read = daily_record::Decode(stored);
        ASSERT_EQ(read.fault, daily_record::DecodeFault::None) << s.what << ": " << stored;
        if (s.solve) {
            EXPECT_EQ(daily_record::AddSolve(&read.days, *s.solve, s.today), s.outcome) << s.what;
        }
        EXPECT_EQ(daily_record::Streak(read.days, s.today), s.streak) << s.what;
        EXPECT_EQ(read.days.size(), s.solvedDays) << s.what;
        stored = daily_record::Encode(read.days);
    }
    // Days were added as kDay, + 1, - 4, - 1, + 400, yet the string lists them ascending.
    EXPECT_EQ(stored, "1;" + std::to_string(kDay - 4) + "," + std::to_string(kDay - 1) + "," +
                          std::to_string(kDay) + "," + std::to_string(kDay + 1) + "," +
                          std::to_string(kDay + 400));
}

// The list must be strictly ascending: both a repeated day and a descending pair are Garbled. A
// missing version is Garbled too, while version 2 gets its own fault.
TEST(DailyRecordTest, RefusesDamagedStringsWhole) {
    const std::string day = std::to_string(kDay);
    const struct {
        std::string text;
        daily_record::DecodeFault fault;
    } cases[] = {
        {"1;", daily_record::DecodeFault::None},
        {"1;" + day, daily_record::DecodeFault::None},
        {"2;" + day, daily_record::DecodeFault::NewerVersion},
        {day, daily_record::DecodeFault::Garbled},
        {"1;" + day + ",", daily_record::DecodeFault::Garbled},
        {"1;" + day + "," + day, daily_record::DecodeFault::Garbled},
        {"1;" + std::to_string(kDay + 1) + "," + day, daily_record::DecodeFault::Garbled},
        {"1;-3", daily_record::DecodeFault::Garbled},
        {"1;12", daily_record::DecodeFault::Garbled},  // 1970: before the game's dates
        {"1;" + day + "x", daily_record::DecodeFault::Garbled},
        {"1;99999999999999999999", daily_record::DecodeFault::Garbled},
    };
    for (const auto& c : cases) {
        const daily_record::Decoded read = daily_record::Decode(c.text);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        if (c.fault != daily_record::DecodeFault::None) {
            EXPECT_TRUE(read.days.empty()) << c.text;
        }
    }
}

// Unlike the daily record, an empty string has its own fault here, Empty. All three fields are
// required, a trailing separator is refused, and so are the out-of-range values 1000000000000 and
// 1000001.
TEST(EndlessRecordTest, ReadsBackAndRefusesDamage) {
    const endless_record::Run run{123456789012ull, 17};
    EXPECT_EQ(endless_record::Encode(run), "1;123456789012;17");
    EXPECT_EQ(endless_record::Decode(endless_record::Encode(run)).run, run);
    const struct {
        const char* text;
        endless_record::DecodeFault fault;
    } cases[] = {
        {"", endless_record::DecodeFault::Empty},
        {"2;5;1", endless_record::DecodeFault::NewerVersion},
        {"1;5", endless_record::DecodeFault::Garbled},
        {"1;5;", endless_record::DecodeFault::Garbled},
        {"1;5;-1", endless_record::DecodeFault::Garbled},
        {"1;1000000000000;1", endless_record::DecodeFault::Garbled},
        {"1;5;1000001", endless_record::DecodeFault::Garbled},
        {"1;5;2;", endless_record::DecodeFault::Garbled},
    };
    for (const auto& c : cases) {
        const endless_record::Decoded read = endless_record::Decode(c.text);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        EXPECT_FALSE(read.run.has_value()) << c.text;
    }
}

}  // namespace
