// The tile template: a tile object with its invisible frame (bounds), a diamond collider for
// picking, and three children drawn top to bottom — icon, body, shadow. Starts on the
// "UnSnap" layer with its shadow showing. Built inside a build batch; none without an engine.
#pragma once

struct TileArt;
class TileBase;

namespace scenes {

TileBase* MakeTile(const TileArt& art);

}  // namespace scenes
