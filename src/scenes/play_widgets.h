// The play screen's level navigator and level label, built for the play scene. The label sits
// in the navigator's panel between the two buttons, so the level number travels with them.
// The play controller owns the wiring: it calls the navigator's Initialize on creation.
#pragma once

#include "engine/game_object.h"

class LevelInfoText;
class LevelNavigator;

namespace scenes {

struct PlayWidgets {
    LevelNavigator* navigator = nullptr;
    LevelInfoText* levelText = nullptr;
};

// Under `canvas` (a full-screen UI object): the panel "LevelNavigator", anchored to the top
// edge, with "PrevLevelButton", "LevelInfoText" and "NextLevelButton". Call inside a build
// batch, so every field is set before the components wake.
PlayWidgets BuildPlayWidgets(engine::GameObject& canvas);

}  // namespace scenes
