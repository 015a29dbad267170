// The board template: an empty board at the origin whose tile and finger templates share one
// set of art, made once and kept by whoever copies the template (the play scene).
#pragma once

#include <memory>

#include "assets/tile_art.h"
#include "engine/sprite.h"

class BoardBase;

namespace scenes {

struct BoardArt {
    TileArt tile;
    engine::SpritePtr finger;
};

std::shared_ptr<const BoardArt> MakeBoardArt();
// None without an engine or without art.
BoardBase* MakeBoard(std::shared_ptr<const BoardArt> art);

// The sorting layers of the game, drawn first to last: the hint markers above the resting
// tiles, a carried group above every tile and marker, the fingers above all.
inline constexpr const char* kGameSortingLayers[] = {"Default", "Grid",   "UnSnap", "Snap",
                                                     "Hint",    "Moving", "Finger"};
// The layer of a carried group: everything drawn before it rests while the group moves.
inline constexpr const char* kCarriedLayer = "Moving";

}  // namespace scenes
