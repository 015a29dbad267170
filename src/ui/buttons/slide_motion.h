// The slide of the play-screen buttons: shown at anchored y = 0, hidden three of the button's
// own heights below, x unchanged. Every slide first stops the one running on the same
// rectangle without completing it, so a stale completion never runs.
#pragma once

#include "engine/math.h"
#include "engine/rect_transform.h"
#include "engine/tween/tween.h"

namespace slide {

inline constexpr float kSeconds = 0.3f;
inline constexpr float kHiddenHeights = 3;

// The rectangle's height in canvas units (its size delta when it is not under a canvas).
float RectHeight(const engine::RectTransform& rect);
engine::Vec2 HiddenPos(const engine::RectTransform& rect);
// Slides to (x, 0) with OutBack.
engine::tween::Tween In(engine::RectTransform& rect);
// Slides to the hidden position with Linear; `init` takes no time.
engine::tween::Tween Out(engine::RectTransform& rect, bool init);
// Stops the running slide and puts the rectangle at the hidden position at once.
void PlaceHidden(engine::RectTransform& rect);

}  // namespace slide
