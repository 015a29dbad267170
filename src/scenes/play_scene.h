// "PlayScene": the play screen (for now a camera and a titled canvas).
#pragma once

namespace scenes {

inline constexpr const char* kPlaySceneName = "PlayScene";

void BuildPlayScene();

}  // namespace scenes
