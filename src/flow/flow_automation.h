// The game-flow keys of the automation `state` answer: chapter, selectedLevel, savedLevel,
// boards and hintCount. Each reads null while its manager does not exist. Keys only grow.
// Also the `board` command (asks the board generator for a daily or endless board) and the
// settle that lets a board in the making finish before the next command.
#pragma once

namespace engine {
class Automation;
}

void AddFlowAutomationState(engine::Automation& automation);
