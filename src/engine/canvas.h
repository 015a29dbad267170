// Canvas: the root of a screen-space UI. Its rectangle is the screen in canvas units: the
// 1080 x 1920 reference scaled to fit the screen, the longer side growing with the aspect, so
// anchored elements keep their edges. Canvases draw above the world, in `sortingOrder`.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect_transform.h"

namespace engine {

class Canvas : public Component {
public:
    Canvas() : Component(false) {}

    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    // Pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // The canvas rectangle in canvas units, origin at the bottom-left.
    Rect CanvasRect() const;

protected:
    // Enabled canvases are listed in the engine, so the UI walk never searches the scene.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Canvas units to screen pixels and back, through the canvas an element belongs to.
Canvas* CanvasOf(const GameObject& obj);

}  // namespace engine
