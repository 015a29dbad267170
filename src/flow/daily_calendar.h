// DailyCalendar: the menu's calendar of the daily boards, today and the days before it, oldest
// first. Each day shows its date's day of the month and whether it was solved; today stands
// out. A tap plays that day's board; Back closes it. Closed (inactive) until opened.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "flow/level_cell.h"

class DailyCalendar : public engine::Component, public engine::SingleInstance<DailyCalendar> {
public:
    DailyCalendar() : engine::Component(false) {}

    // Scene settings: the screen, the streak label and one cell a day, oldest first.
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Text> streak;
    std::vector<engine::Ref<LevelCell>> cells;

    // Reads the days afresh: the calendar ends at today as the clock reads now.
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // Plays the board of cell `index`'s day.
    void Choose(size_t index);
    // The day (since 1970-01-01) of cell `index` as last opened.
    int64_t DayOf(size_t index) const { return firstDay + static_cast<int64_t>(index); }

protected:
    // Closed until opened; its cells wake first, so they are ready when it opens.
    void Awake() override;

private:
    bool open = false;
    int64_t firstDay = 0;
    engine::BackRegistration back;
};
