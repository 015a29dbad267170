// Automation of the made boards: `state` keys `daily` (today, the streak, the calendar's days)
// and `endless` (the run's seed and step), and the `today YYYY-MM-DD` command, which holds the
// device clock at that day's noon (UTC) so a script plays the same days on every run.
#pragma once

namespace engine {
class Automation;
}

void AddBoardPlayAutomation(engine::Automation& automation);
