// The grid's automation command: `cell X Y` answers whether the grid coordinate has a live
// cell and, if so, where its centre is in the world and on the screen.
#pragma once

#include "engine/automation.h"

// Adds `cell X Y` to the script driver's commands.
void RegisterGridAutomation(engine::Automation& automation);
