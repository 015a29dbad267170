// The river rule of a drop as a pure function, shared by the board and the level tool: a
// bridge tile needs a river cell, and every other tile a cell that is not a river cell.
#pragma once

#include "core/level/slot_type.h"

constexpr bool FitsRiverRule(SlotType type, bool isRiverCell) {
    return IsBridge(type) == isRiverCell;
}
