// The recipes of boards made on the device: one a day from the date alone, and the endless
// run's boards from its seed and step. Weeks take turns between the two designers (paths with
// the tree fences of the second chapter; regions with the rivers and spikes of the first), so
// the boards mix both chapters' tile kinds. Pure and integer only: a date or a seed and step
// name the same board everywhere.
#pragma once

#include <cstdint>

#include "core/level/gen/board_maker.h"
#include "core/level/gen/utc_date.h"

// The level number a daily board carries: it is sized like that level of the first chapter.
inline constexpr int32_t kDailyLevel = 50;
// From this step on the endless boards stop growing: the largest that fits every phone shape.
inline constexpr int32_t kEndlessTopStep = 36;

// Monday's board is the easiest of its week and Sunday's the hardest.
BoardOrder DailyOrder(const UtcDate& date);
// Boards grow with the step (0, 1, ...): more groups, tiles and kinds, up to kEndlessTopStep.
BoardOrder EndlessOrder(uint64_t seed, int32_t step);
