// The play screen's spawn group: six points on the screen-space interface at the viewport
// places of play_screen.h (three above the board's band, three below), in that list order.
// `parent` must lie inside a canvas; the group stretches over its rectangle.
#pragma once

namespace engine {
class GameObject;
}
class SpawnGroup;

namespace scenes {

SpawnGroup* BuildSpawnLayout(engine::GameObject& parent);

}  // namespace scenes
