// The daily calendar's screen: a canvas over the menu with its title and a back button on top,
// a grid of the last days (oldest first, today last) and the streak below. Closed until opened.
#pragma once

class DailyCalendar;

namespace scenes {

DailyCalendar* BuildDailyCalendar();

}  // namespace scenes
