// The art of a window frame that changes height: made once for each height it takes (by the
// function the window was built with), and set on the frame's edge and on the panel face that
// fills it by stretching.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"

class FrameArt {
public:
    using Maker = std::function<engine::SpritePtr(float aspect)>;

    // The frame's art for a panel `width` x `height` inside its rim, set on `window`.
    void Apply(engine::GameObject& window, const Maker& make, float width, float height);

    // The face fills the frame inside the rim; it is laid out by stretching, not placing.
    static bool Stretched(const engine::RectTransform& rt) {
        return rt.anchorMin->x != rt.anchorMax->x || rt.anchorMin->y != rt.anchorMax->y;
    }

private:
    std::vector<std::pair<float, engine::SpritePtr>> made;  // by panel height
};
