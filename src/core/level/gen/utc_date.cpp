// Calendar days; see utc_date.h. The day count is the proleptic Gregorian one of civil dates.
#include "core/level/gen/utc_date.h"

#include <cstdio>

namespace {

// Reads and prints dates as YYYY-MM-DD and converts them to a running day count and back.
// DayNumber and DateOfDay are each other's inverse; both let the year begin in March, so that a
// leap day falls at its end. Weekday works on that count.
bool Leap(int32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int32_t DaysIn(int32_t y, int32_t m) {
    constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

std::optional<int32_t> Digits(std::string_view text) {
    int32_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::optional<UtcDate> ParseUtcDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = Digits(text.substr(0, 4));
    const auto m = Digits(text.substr(5, 2));
    const auto d = Digits(text.substr(8, 2));
    // The month is checked before DaysIn uses it as an array index.
    if (!y || !m || !d || *y < kFirstYear || *y > kLastYear || *m < 1 || *m > 12 || *d < 1 ||
        *d > DaysIn(*y, *m)) {
        return std::nullopt;
    }
    return UtcDate{*y, *m, *d};
}

std::string ToString(const UtcDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return text;
}

// Day 0 is 1970-01-01. For 2000-03-01, era is 5 and yoe, mp and doy are 0, so the result is 5 *
// 146097 - 719468 = 11017.
int64_t DayNumber(const UtcDate& date) {
    const int64_t y = date.month <= 2 ? date.year - 1 : date.year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (date.month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

UtcDate DateOfDay(int64_t day) {
    const int64_t z = day + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out of doe first, so that dividing by 365 gives the year within the era,
    // 0 to 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

int32_t Weekday(const UtcDate& date) {
    // 1970-01-01 was a Thursday (3 with Monday 0).
    const int64_t w = (DayNumber(date) + 3) % 7;
    // The remainder is negative before 1969-12-29: day -4 gives -1, which becomes 6, a Sunday.
    return static_cast<int32_t>(w < 0 ? w + 7 : w);
}
