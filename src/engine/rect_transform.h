// RectTransform: the layout of a UI element inside its parent's rectangle, in canvas units
// (the canvas is 1080 x 1920 at reference and scales to the screen). Anchors are fractions of
// the parent rectangle; the pivot is a fraction of the element's own rectangle.
#pragma once

#include "engine/shown.h"
#include "engine/transform.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class RectTransform : public Transform {
public:
    using Transform::Transform;
    bool IsRect() const override { return true; }

    Shown<Vec2> anchorMin{Vec2{0.5f, 0.5f}};
    Shown<Vec2> anchorMax{Vec2{0.5f, 0.5f}};
    Shown<Vec2> pivot{Vec2{0.5f, 0.5f}};
    Shown<Vec2> sizeDelta{Vec2{100, 100}};
    // A backdrop right under its canvas: laid out on the whole screen, safe-area insets too,
    // where everything else keeps inside them.
    Shown<bool> fillsScreen = false;

    Vec2 anchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vec2 p) {
        if (!(p == anchored)) {
            anchored = p;
            MarkMoved();
        }
    }

    // Helpers for the common layouts.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = Vec2{0, 0};
        SetAnchoredPosition({0, 0});
    }
    // A backdrop over the whole screen, insets too (see fillsScreen).
    void FillScreen() {
        Stretch();
        fillsScreen = true;
    }

    // The element's rectangle in its parent's space (parent rect given), before scale.
    Rect LocalRectIn(const Rect& parentRect) const;
    // The element's rectangle in canvas units, and on screen in pixels (scale included).
    Rect CanvasRect() const;
    Rect ScreenRect() const;

private:
    Vec2 anchored;
};

}  // namespace engine
