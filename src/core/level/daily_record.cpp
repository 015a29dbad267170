// Daily record: read strictly so a damaged value never turns into wrong marks.
#include "core/level/daily_record.h"

#include <algorithm>
#include <cstdint>

#include "core/level/whole_number.h"

namespace daily_record {

namespace {

// Turns a list of solved day numbers into versioned text and back, and answers questions about
// that list. Decode accepts only strictly rising days within the known years; AddSolve inserts
// each new day at its sorted place. That order is what the binary searches in AddSolve and
// IsSolved rely on, and Streak relies on IsSolved in turn.
bool KnownDay(int64_t day) {
    return day >= DayNumber({kFirstYear, 1, 1}) && day <= DayNumber({kLastYear, 12, 31});
}

}  // namespace

std::string Encode(const SolvedDays& days) {
    std::string text = std::to_string(kVersion) + ";";
    for (size_t i = 0; i < days.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(days[i]);
    }
    return text;
}

Decoded Decode(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const size_t semicolon = text.find(';');
    int64_t version = 0;
    if (semicolon == std::string_view::npos ||
        !ReadWholeNumber<int64_t>(text.substr(0, semicolon), INT32_MAX, &version) || version < 1) {
        return {{}, DecodeFault::Garbled};
    }
    // Tested before the day list is read, so a later version counts as newer even if its list has
    // another layout.
    if (version > kVersion) {
        return {{}, DecodeFault::NewerVersion};
    }
    Decoded out;
    std::string_view rest = text.substr(semicolon + 1);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        int64_t day = 0;
        // Comparing with the last day kept refuses a repeated day and a step backwards in one
        // test.
        if (!ReadWholeNumber<int64_t>(entry, INT64_MAX, &day) || !KnownDay(day) ||
            (!out.days.empty() && day <= out.days.back()) || out.days.size() >= kMaxDays) {
            return {{}, DecodeFault::Garbled};
        }
        out.days.push_back(day);
        if (comma == std::string_view::npos) {
            break;
        }
        rest = rest.substr(comma + 1);
        // Without this test the loop would end on the empty rest and accept the text.
        if (rest.empty()) {
            return {{}, DecodeFault::Garbled};  // a trailing comma
        }
    }
    return out;
}

SolveOutcome AddSolve(SolvedDays* days, int64_t day, int64_t today) {
    if (!IsPlayable(day, today)) {
        return SolveOutcome::Future;
    }
    const auto at = std::lower_bound(days->begin(), days->end(), day);
    if (at != days->end() && *at == day) {
        return SolveOutcome::AlreadySolved;
    }
    days->insert(at, day);
    return SolveOutcome::Added;
}

bool IsSolved(const SolvedDays& days, int64_t day) {
    return std::binary_search(days.begin(), days.end(), day);
}

int32_t Streak(const SolvedDays& days, int64_t today) {
    // With days 10, 11 and 12 solved, today 13 starts at 12 and gives 3; today 14 starts at 13 and
    // gives 0.
    int64_t day = IsSolved(days, today) ? today : today - 1;
    int32_t streak = 0;
    while (IsSolved(days, day)) {
        ++streak;
        --day;
    }
    return streak;
}

}  // namespace daily_record
