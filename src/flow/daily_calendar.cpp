/*
 * Fills the calendar's cells on opening and turns a tapped cell into a day to play. Open fixes the
 * first day and Choose counts from the same one, so a cell plays the day it shows even when
 * midnight passes while the screen is open. Solved days and today come from BoardPlay; the chosen
 * day goes to MainController. Back is registered only while the calendar is open.
 */
#include "flow/daily_calendar.h"

#include <string>

#include "assets/button_art.h"
#include "core/level/daily_record.h"
#include "core/level/text_places.h"
#include "flow/board_play.h"
#include "flow/main_controller.h"
#include "platform/localization/localization.h"
#include "ui/theme/theme_manager.h"

void DailyCalendar::Open() {
    const BoardPlay* made = BoardPlay::Instance();
    engine::GameObject* obj = screen.Get();
    if (made == nullptr || obj == nullptr) {
        return;
    }
    const int64_t today = made->Today();
    // The last cell must be today: with 30 cells and today 20000 the first day is 19971, and cell
    // 29 is 20000 again.
    firstDay = today - static_cast<int64_t>(cells.size()) + 1;
    const daily_record::SolvedDays solved = made->SolvedDays();
    const ThemeManager* theme = ThemeManager::Instance();
    const LevelCellLooks looks{
        theme ? theme->GetDefaultColor(false) : engine::Rgba{0.96f, 0.95f, 0.92f, 1},
        theme ? theme->GetDefaultColor(true) : engine::Rgba{0.16f, 0.17f, 0.22f, 1},
        theme ? theme->GetColor(ColorType::Orange) : engine::Rgba{0.9f, 0.55f, 0.2f, 1},
        button_art::Lock(),
        button_art::Check(),
        button_art::Check()};
    for (size_t i = 0; i < cells.size(); ++i) {
        LevelCell* cell = cells[i].Get();
        if (cell == nullptr) {
            // A missing cell is passed over but keeps its index, so the days after it do not
            // shift.
            continue;
        }
        const int64_t day = DayOf(i);
        const UtcDate date = DateOfDay(day);
        cell->gameObject().SetName("CalendarDay_" + ToString(date));
        cell->Show(date.day,
                   daily_record::IsSolved(solved, day) ? LevelMark::Solved : LevelMark::Open,
                   day == today, looks);
    }
    if (engine::Text* text = streak.Get()) {
        text->text = FillPlaces(Localization::Get("Label_DailyStreak"),
                                {std::to_string(daily_record::Streak(solved, today))});
    }
    open = true;
    obj->SetActive(true);
    back.Set(engine::back_priority::kScreenPanel, [this] {
        Close();
        return true;
    });
}

void DailyCalendar::Awake() {
    Close();
}

void DailyCalendar::Close() {
    open = false;
    back.Reset();
    if (engine::GameObject* obj = screen.Get()) {
        obj->SetActive(false);
    }
}

void DailyCalendar::Choose(size_t index) {
    if (!open || index >= cells.size()) {
        return;
    }
    const int64_t day = DayOf(index);
    // Without a main controller the calendar stays open, as nothing could start the day.
    if (MainController* main = MainController::Instance()) {
        Close();
        main->StartDaily(day);
    }
}
