// The automation `board` state: the board's name, its tiles (kind name, group, coordinate,
// need count, snapped, world and screen position) in board order, and its groups with their
// positions. Keys only grow. The play screen registers it (flow/play_automation.h).
#pragma once

#include <nlohmann/json_fwd.hpp>

class BoardBase;

nlohmann::ordered_json BoardAutomationState(const BoardBase& board);
