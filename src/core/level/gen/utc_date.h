// A calendar day in UTC, as the daily board counts days: read from and written as YYYY-MM-DD,
// numbered from 1970-01-01 and placed in the week (Monday first). Integer arithmetic only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct UtcDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1 ... 12
    int32_t day = 1;    // 1 ... 31
    bool operator==(const UtcDate&) const = default;
};

// The years a date may name: the game's own era, with room to spare.
inline constexpr int32_t kFirstYear = 2000;
inline constexpr int32_t kLastYear = 9999;

// Strict YYYY-MM-DD of a real calendar day in kFirstYear ... kLastYear; none otherwise.
std::optional<UtcDate> ParseUtcDate(std::string_view text);
std::string ToString(const UtcDate& date);
// Days since 1970-01-01 (negative before it).
int64_t DayNumber(const UtcDate& date);
UtcDate DateOfDay(int64_t day);
// 0 Monday ... 6 Sunday.
int32_t Weekday(const UtcDate& date);
