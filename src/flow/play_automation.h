// The play keys of the automation `state` answer: isCleared (the play controller's flag, null
// outside the play scene) and allowTouch (the play controller's touch gate, null outside the
// play scene).
// Keys only grow. The `board` state is the board of the play scene (null outside it or while
// no board exists).
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Automation;
}

void AddPlayAutomationState(engine::Automation& automation);
// The state of the play scene's board, or null.
nlohmann::ordered_json BoardAutomationState();
void AddBoardAutomationState(engine::Automation& automation);
