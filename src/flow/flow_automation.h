// The game-flow keys of the automation `state` answer: chapter, selectedLevel, savedLevel and
// hintCount. Each reads null while its manager does not exist. Keys only grow.
#pragma once

namespace engine {
class Automation;
}

void AddFlowAutomationState(engine::Automation& automation);
