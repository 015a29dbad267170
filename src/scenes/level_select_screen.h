// The level select's screen: a canvas over the menu or the play screen, with the chapter's
// name and a back button on top, the grid of level cells, and the chapter's progress below.
// Closed (inactive) until opened.
#pragma once

class LevelSelect;

namespace scenes {

// Above the scene's own canvases and the banner, below the overlay, windows, toast and cover.
inline constexpr int kLevelSelectSortingOrder = 700;

// Builds the screen as a root of the scene being built; answers its controller.
LevelSelect* BuildLevelSelect();

}  // namespace scenes
