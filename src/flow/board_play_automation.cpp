/*
 * Answers scripts about the daily and endless boards and lets them pin the date. Both state
 * answers are built afresh from BoardPlay when asked for, and read null while it has no instance.
 * The today command touches no board: it only sets the engine's clock, and a calendar already open
 * keeps its days until it is opened again.
 */
#include "flow/board_play_automation.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/level/daily_record.h"
#include "engine/automation.h"
#include "engine/utc_clock.h"
#include "flow/board_play.h"
#include "flow/daily_calendar.h"

using nlohmann::ordered_json;

namespace {

// The source's number is the index into the names, so they must stand in the order of the enum's
// values, and a new source needs its name here.
const char* SourceName(BoardPlay::Source source) {
    constexpr const char* kNames[] = {"chapter", "daily", "endless"};
    return kNames[static_cast<size_t>(source)];
}

ordered_json DailyState() {
    const BoardPlay* made = BoardPlay::Instance();
    if (made == nullptr) {
        return nullptr;
    }
    const int64_t today = made->Today();
    const daily_record::SolvedDays solved = made->SolvedDays();
    ordered_json recent = ordered_json::array();
    // Both ends count: a window of 3 days ending at day 100 looks at 98, 99 and 100, so the solved
    // days come out oldest first.
    for (int64_t day = today - daily_record::kCalendarDays + 1; day <= today; ++day) {
        if (daily_record::IsSolved(solved, day)) {
            recent.push_back(ToString(DateOfDay(day)));
        }
    }
    const DailyCalendar* calendar = DailyCalendar::Instance();
    ordered_json state{{"today", ToString(DateOfDay(today))},
                       {"streak", daily_record::Streak(solved, today)},
                       {"solved", recent},
                       {"playing", SourceName(made->CurrentSource())},
                       {"calendarOpen", calendar != nullptr && calendar->IsOpen()}};
    // The chosen day can differ from today, as the calendar starts earlier days too.
    state["board"] = made->CurrentSource() == BoardPlay::Source::Daily
                         ? ordered_json(ToString(DateOfDay(made->ChosenDay())))
                         : ordered_json(nullptr);
    return state;
}

ordered_json SetToday(const std::vector<std::string>& args) {
    const std::optional<UtcDate> date = args.size() == 1 ? ParseUtcDate(args[0]) : std::nullopt;
    if (!date) {
        return engine::Automation::Error("today: usage today YYYY-MM-DD");
    }
    // Midnight plus half a day gives noon: day 1 is 86400 + 43200 = 129600 seconds.
    engine::UtcClock::Set(DayNumber(*date) * engine::UtcClock::kSecondsPerDay +
                          engine::UtcClock::kSecondsPerDay / 2);
    return {{"today", ToString(*date)}};
}

}  // namespace

void AddBoardPlayAutomation(engine::Automation& automation) {
    automation.AddState("daily", DailyState);
    automation.AddState("endless", [] {
        const BoardPlay* made = BoardPlay::Instance();
        if (made == nullptr) {
            return ordered_json(nullptr);
        }
        const endless_record::Run run = made->EndlessRun();
        return ordered_json{{"seed", run.seed},
                            {"step", run.step},
                            {"playing", made->CurrentSource() == BoardPlay::Source::Endless}};
    });
    automation.AddCommand("today", SetToday);
}
