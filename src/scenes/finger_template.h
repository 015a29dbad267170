// The finger template: a finger object on the "Finger" layer, drawn above every tile. Built
// inside a build batch; none without an engine.
#pragma once

#include "engine/sprite.h"

class Finger;

namespace scenes {

Finger* MakeFinger(const engine::SpritePtr& sprite);

}  // namespace scenes
