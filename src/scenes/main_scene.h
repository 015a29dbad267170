// "MainScene": the main menu (for now a camera and a titled canvas).
#pragma once

namespace scenes {

inline constexpr const char* kMainSceneName = "MainScene";

void BuildMainScene();

}  // namespace scenes
