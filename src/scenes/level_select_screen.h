// The level select's screen: a canvas over the menu or the play screen, with the chapter's
// name and a back button on top, the grid of level cells, and the chapter's progress below.
// Closed (inactive) until opened.
#pragma once

class CommonButton;
class LevelCell;
class LevelSelect;
struct LevelGrid;
namespace engine {
class GameObject;
}

namespace scenes {

// Above the scene's own canvases and the banner, below the overlay, windows, toast and cover.
inline constexpr int kLevelSelectSortingOrder = 700;

// Builds the screen as a root of the scene being built; answers its controller.
LevelSelect* BuildLevelSelect();
// A screen filling `root` (inactive until opened by its controller) over a backdrop of the
// theme's background.
engine::GameObject* AddThemedScreen(const char* name, engine::GameObject& root);
// A full-width band of the theme's background at the top (edgeY 1) or bottom (0) edge; it
// takes the touches over what it covers.
engine::GameObject* AddEdgeBand(const char* name, engine::GameObject& parent, float edgeY,
                                float height);
// The round back button at the left of a screen's header.
CommonButton* AddBackButton(const char* name, engine::GameObject& header);
// One level cell of `grid`'s size, anchored at the top centre of `content`.
LevelCell* MakeLevelCell(engine::GameObject& content, const LevelGrid& grid);

}  // namespace scenes
