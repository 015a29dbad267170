// The automation `board` state: the board's name, its tiles (kind name, group, coordinate,
// need count, snapped, world and screen position) in board order, and its groups with their
// positions. Null outside the play scene or while no board exists. Keys only grow.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Automation;
}
class BoardBase;

nlohmann::ordered_json BoardAutomationState(const BoardBase& board);
// The state of the play scene's board, or null.
nlohmann::ordered_json BoardAutomationState();
void AddBoardAutomationState(engine::Automation& automation);
