// The game's scenes by the names the program registers them under and every load asks for.
// The one place each name is written. Pure: no engine.
#pragma once

namespace scene_names {

// The first scene: the run-wide managers start under it.
inline constexpr const char* kSplash = "SplashScene";
// The main menu, with a start button per chapter.
inline constexpr const char* kMain = "MainScene";
// The play screen.
inline constexpr const char* kPlay = "PlayScene";

}  // namespace scene_names
