// Canvas: the root of a screen-space UI. Its rectangle is the screen inside the safe-area
// insets, in canvas units: the 1080 x 1920 reference scaled to fit that safe screen, the longer
// side growing with the aspect, so anchored elements keep their edges and stay clear of a notch.
// A backdrop (`RectTransform::fillsScreen`) covers the whole screen. Canvases draw above the
// world, in `sortingOrder`.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect_transform.h"

namespace engine {

class Canvas : public Component {
public:
    Canvas() : Component(false) {}

    Shown<Vec2> referenceResolution{Vec2{1080, 1920}};
    Shown<int> sortingOrder = 0;

    // Pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // The canvas rectangle in canvas units, origin at the screen's bottom-left: the safe part.
    Rect CanvasRect() const;
    // The whole screen in canvas units.
    Rect ScreenRect() const;

protected:
    // Enabled canvases are listed in the engine, so the UI walk never searches the scene.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Canvas units to screen pixels and back, through the canvas an element belongs to.
Canvas* CanvasOf(const GameObject& obj);

}  // namespace engine
