// UI layout: where each element of a canvas lands. Layouts are computed top-down during a
// walk (each child from its parent's), so a frame's UI costs one pass over the active tree.
#pragma once

#include <optional>

#include <functional>

#include "engine/affine.h"
#include "engine/rect_transform.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

struct UILayout {
    Affine toCanvas;  // element space (origin at its pivot) to canvas units
    Rect local;       // the element's rectangle in element space
    float alpha = 1;  // product of the CanvasGroup alphas above
    bool blocksRaycasts = true;
    // The canvas root only: the whole screen, for backdrops that fill it.
    std::optional<Rect> screen;
};

UILayout ChildLayout(const UILayout& parent, const GameObject& child);
// The layout of one element, found by walking up to its canvas.
bool ComputeLayout(const GameObject& obj, UILayout& out, Canvas** canvasOut = nullptr);

// Visits every active element of every active canvas in draw order (canvases by sorting
// order, then depth first), giving each its layout.
using UIVisitor = std::function<void(Canvas&, const GameObject&, const UILayout&)>;
void WalkUI(Engine& engine, const UIVisitor& visit);

}  // namespace engine
