// The days a player solved the daily board, kept as one versioned string so the store's own
// format never changes. Only a set of days is stored: the streak is read from it and today, so
// a clock moved back or forward can neither count a day twice nor lose a solved one. Pure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/gen/utc_date.h"

namespace daily_record {

inline constexpr int32_t kVersion = 1;
// The calendar's reach, today included.
inline constexpr int32_t kCalendarDays = 30;
// A string listing more days than this is damaged (over 27 years of dailies).
inline constexpr size_t kMaxDays = 10'000;

// Sorted day numbers (DayNumber), each once.
using SolvedDays = std::vector<int64_t>;

// "1;" then the day numbers, comma-separated, oldest first.
std::string Encode(const SolvedDays& days);

enum class DecodeFault { None, Garbled, NewerVersion };
struct Decoded {
    SolvedDays days;
    DecodeFault fault = DecodeFault::None;
};
// Empty is no days. Strict: a stray character, an unsorted or repeated day or a day outside
// the dates the game knows makes it garbled, never half-read.
Decoded Decode(std::string_view text);

enum class SolveOutcome { Added, AlreadySolved, Future };
// Adds `day` unless it lies after `today` (a board not yet playable) or is already there.
SolveOutcome AddSolve(SolvedDays* days, int64_t day, int64_t today);
bool IsSolved(const SolvedDays& days, int64_t day);
// Days in a row solved, ending today, or yesterday while today is still open. Days after
// today (a clock moved back) neither count nor break it.
int32_t Streak(const SolvedDays& days, int64_t today);
// Whether `day` may be played on `today`: not after it.
inline bool IsPlayable(int64_t day, int64_t today) {
    return day <= today;
}

}  // namespace daily_record
