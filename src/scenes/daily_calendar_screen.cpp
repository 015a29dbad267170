/*
 * Builds the daily calendar once as a tree of UI objects and hands its live parts to the
 * DailyCalendar component on the root, which runs the screen from then on. The day cells, the edge
 * bands and the back button come from the level select's builders, so a change there shows here
 * too. Taps travel back through listeners bound to the component: a day calls Choose with its
 * index, the back button calls Close.
 */
#include "scenes/daily_calendar_screen.h"

#include "core/level/daily_record.h"
#include "core/level/level_grid.h"
#include "flow/daily_calendar.h"
#include "flow/level_cell.h"
#include "scenes/level_select_screen.h"
#include "scenes/scene_parts.h"
#include "ui/buttons/common_button.h"
#include "ui/localized_text.h"
#include "ui/theme/text_color.h"

namespace scenes {
namespace {

constexpr float kCalendarHeaderHeight = 260;
constexpr float kCalendarFooterHeight = 220;

}  // namespace

DailyCalendar* BuildDailyCalendar() {
    engine::Canvas* canvas = AddCanvas("DailyCalendar", kLevelSelectSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* calendar = root.AddComponent<DailyCalendar>();

    engine::GameObject* screen = AddThemedScreen("DailyCalendarScreen", root);
    calendar->screen = screen;

    // The days sit in rows of the level select's grid, centred between the bands; the phone
    // shapes' shortest canvas (1920 units) holds all six rows.
    const LevelGrid grid;
    const int32_t days = daily_record::kCalendarDays;
    const float width = static_cast<float>(grid.columns - 1) * grid.pitch;
    // The middle of the space between the bands is (220 - 260) / 2 = -20 from the screen's centre,
    // and half the rows' height above that is the top of the grid. On a 1920 canvas the space runs
    // from 700 down to -740.
    const float top = static_cast<float>(grid.Rows(days)) * grid.pitch / 2 +
                      (kCalendarFooterHeight - kCalendarHeaderHeight) / 2;
    // The height is zero, so the object's own position is the top edge that the cells hang from.
    engine::GameObject* content = AddRect("Days", *screen, {0, top}, {width + grid.pitch, 0});
    for (int32_t i = 0; i < days; ++i) {
        LevelCell* cell = MakeLevelCell(*content, grid);
        const int32_t n = i + 1;
        // Columns spread evenly about the centre: with 5 of them, x would run from -2 to 2
        // pitches.
        const float x = static_cast<float>(grid.ColumnOf(n)) * grid.pitch - width / 2;
        const float y = -static_cast<float>(grid.RowOf(n)) * grid.pitch - grid.pitch / 2;
        cell->rectTransform()->SetAnchoredPosition({x, y});
        // Choose counts days from 0, while the grid is asked with n, which counts from 1.
        const size_t index = static_cast<size_t>(i);
        cell->button->AddListner(
            engine::Bound(calendar, [index](DailyCalendar& c) { c.Choose(index); }));
        calendar->cells.emplace_back(cell);
    }

    engine::GameObject* header = AddEdgeBand("Header", *screen, 1, kCalendarHeaderHeight);
    engine::GameObject* title = AddRect("Title", *header, {0, -10}, {600, 120});
    AddText(*title, "", 80, true);
    title->AddComponent<LocalizedText>()->key = "Title_Calendar";
    title->AddComponent<TextColor>(true);
    AddBackButton("CalendarBack", *header)
        ->AddListner(engine::Bound(calendar, [](DailyCalendar& c) { c.Close(); }));

    engine::GameObject* footer = AddEdgeBand("Footer", *screen, 0, kCalendarFooterHeight);
    engine::GameObject* streak = AddRect("Streak", *footer, {0, 10}, {900, 90});
    calendar->streak = AddText(*streak, "", 60, false);
    streak->AddComponent<TextColor>(true);
    return calendar;
}

}  // namespace scenes
