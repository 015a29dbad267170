// The tutorial finger: a white hand with a dark edge pointing down, so it reads on both the
// light and the dark theme. The fingertip sits at the sprite's pivot.
#pragma once

#include "engine/sprite.h"

// `pixelsPerUnit`: the most screen pixels a world unit covers where the finger shows.
engine::SpritePtr MakeFingerSprite(float pixelsPerUnit);
