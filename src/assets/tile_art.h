// The tile's art: body, shadow and the invisible frame that gives a tile its bounds, and the
// six icons. Every shape is white and takes its colour from its renderer, so one set of
// meshes serves both themes. Built once per board template, never per tile or per frame.
#pragma once

#include <vector>

#include "engine/sprite.h"

struct TileArt {
    engine::SpritePtr frame;   // the tile's hit and bounds box, drawn fully transparent
    engine::SpritePtr body;    // the tile's face
    engine::SpritePtr shadow;  // shown under a tile that is not on a cell
    engine::SpritePtr begin;
    engine::SpritePtr end;
    engine::SpritePtr duet;
    engine::SpritePtr point;
    engine::SpritePtr spike;
    engine::SpritePtr bridge;
    engine::SpritePtr tree;
    std::vector<engine::SpritePtr> marks;  // the tile marks, one per palette colour
    // Around a tile of the group the keyboard holds: a dark band outside a light one, in its
    // own colours, drawn under the bodies so a whole group shows one outline.
    engine::SpritePtr focus;
};

// A tile is a little smaller than its cell (1 x 1.125 with the default grid) so that the
// cell's edge stays visible around a snapped tile.
inline constexpr float kTileWidth = 0.9f;
inline constexpr float kTileHeight = 1.0125f;
// The shadow sits this far below the body.
inline constexpr float kTileShadowDrop = 0.09f;

TileArt MakeTileArt();
