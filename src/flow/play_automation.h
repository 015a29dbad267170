// The play keys of the automation `state` answer: isCleared (the play controller's flag, null
// outside the play scene) and allowTouch (the touch gate, null without the game manager).
// Keys only grow.
#pragma once

namespace engine {
class Automation;
}

void AddPlayAutomationState(engine::Automation& automation);
