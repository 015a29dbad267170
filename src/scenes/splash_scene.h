// The splash scene: the first scene of the run. It holds the objects that live for the whole
// run (the transition cover and the managers) and the splash controller that starts them.
#pragma once

class GameSettings;

namespace scenes {

void BuildSplashScene(const GameSettings& settings);

}  // namespace scenes
