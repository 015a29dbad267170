/*
 * Turns the anchors, pivots and transforms under a canvas into one affine, rectangle, alpha and
 * raycast flag per element. RootLayout seeds the chain from the canvas and ChildLayout derives
 * each child from its parent's result; WalkUI applies this down whole trees, while ComputeLayout
 * rebuilds the chain for a single object. The canvas rectangles come from the current engine's
 * safe area and screen size divided by the scale factor, so layouts stay in canvas units until
 * RectTransform::ScreenRect multiplies by that factor again.
 */
#include "engine/ui_layout.h"

#include <algorithm>
#include <vector>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"

namespace engine {

// `screen` is not passed on to the result, so fillsScreen has an effect only directly under the
// canvas root; deeper down the element falls back to the parent's rectangle.
UILayout ChildLayout(const UILayout& parent, const GameObject& child) {
    UILayout out;
    const Transform& t = child.transform();
    const RectTransform* backdrop = child.rectTransform();
    const Rect& pr =
        backdrop && backdrop->fillsScreen && parent.screen ? *parent.screen : parent.local;
    // Without a RectTransform the local position serves as the pivot and the size stays zero, so
    // anchors of children all resolve to that one point.
    Vec2 pivotPos{t.localPosition().x, t.localPosition().y};
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    if (const RectTransform* rt = child.rectTransform()) {
        const float ax0 = pr.x + rt->anchorMin->x * pr.width;
        const float ax1 = pr.x + rt->anchorMax->x * pr.width;
        const float ay0 = pr.y + rt->anchorMin->y * pr.height;
        const float ay1 = pr.y + rt->anchorMax->y * pr.height;
        pivot = rt->pivot;
        // In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 380; equal
        // anchors give sizeDelta alone.
        size = {ax1 - ax0 + rt->sizeDelta->x, ay1 - ay0 + rt->sizeDelta->y};
        // The pivot is placed between the anchors, then shifted: anchors at -200 and 200, pivot
        // 0.5 and an anchored x of 10 put it at 10.
        pivotPos = {ax0 + (ax1 - ax0) * pivot.x + rt->anchoredPosition().x,
                    ay0 + (ay1 - ay0) * pivot.y + rt->anchoredPosition().y};
    }
    const Affine local =
        Affine::FromTRS({pivotPos.x, pivotPos.y, 0}, t.localRotation(), t.localScale());
    out.toCanvas = parent.toCanvas * local;
    // The origin sits at the pivot, so rotation and scale turn about it: width 100 with pivot 0.25
    // spans -25 to 75.
    out.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    out.alpha = parent.alpha;
    out.blocksRaycasts = parent.blocksRaycasts;
    if (const auto* group = child.GetComponent<CanvasGroup>()) {
        out.alpha *= group->alpha;
        out.blocksRaycasts = out.blocksRaycasts && group->blocksRaycasts;
    }
    return out;
}

namespace {

UILayout RootLayout(const Canvas& canvas) {
    UILayout root;
    root.local = canvas.CanvasRect();
    root.screen = canvas.ScreenRect();
    if (const auto* group = canvas.gameObject().GetComponent<CanvasGroup>()) {
        root.alpha = group->alpha;
        root.blocksRaycasts = group->blocksRaycasts;
    }
    return root;
}

void Walk(Canvas& canvas, const GameObject& obj, const UILayout& layout, const UIVisitor& visit) {
    visit(canvas, obj, layout);
    for (const auto& child : obj.children()) {
        // A nested canvas is left out with its whole subtree, because WalkUI starts a separate
        // walk from each canvas the engine lists.
        if (child->activeSelf() && !child->GetComponent<Canvas>()) {
            Walk(canvas, *child, ChildLayout(layout, *child), visit);
        }
    }
}

}  // namespace

// Uses the nearest canvas at or above the object and does not check whether anything is active.
// Without a canvas it returns false and leaves both outputs untouched.
bool ComputeLayout(const GameObject& obj, UILayout& out, Canvas** canvasOut) {
    std::vector<const GameObject*> chain;
    const GameObject* at = &obj;
    Canvas* canvas = nullptr;
    while (at) {
        if (Canvas* c = at->GetComponent<Canvas>()) {
            canvas = c;
            break;
        }
        chain.push_back(at);
        at = at->parent();
    }
    if (!canvas) {
        return false;
    }
    UILayout layout = RootLayout(*canvas);
    // The chain was gathered from the element upwards, so it is read backwards: each layout needs
    // its parent's first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        layout = ChildLayout(layout, **it);
    }
    out = layout;
    if (canvasOut) {
        *canvasOut = canvas;
    }
    return true;
}

void WalkUI(Engine& engine, const UIVisitor& visit) {
    std::vector<Canvas*> canvases = engine.Canvases();
    // The stable sort keeps canvases of equal sortingOrder in the order the engine gave them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* c : canvases) {
        Walk(*c, c->gameObject(), RootLayout(*c), visit);
    }
}

void Canvas::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->AddCanvas(this);
    }
}

void Canvas::OnDisable() {
    if (Engine* e = Engine::Current()) {
        e->RemoveCanvas(this);
    }
}

void Canvas::OnDestroy() {
    OnDisable();
}

// The smaller ratio is taken so that the whole reference resolution fits inside the safe area.
float Canvas::scaleFactor() const {
    Engine* e = Engine::Current();
    if (!e) {
        return 1;
    }
    const Rect safe = e->SafeRect();
    return std::min(safe.width / referenceResolution->x, safe.height / referenceResolution->y);
}

Rect Canvas::CanvasRect() const {
    Engine* e = Engine::Current();
    const float s = scaleFactor();
    // The scale is a divisor below, so an empty safe area falls back to the reference size.
    if (!e || s <= 0) {
        return {0, 0, referenceResolution->x, referenceResolution->y};
    }
    const Rect safe = e->SafeRect();
    // With a 1080x1920 reference and a 540x1200 safe area the scale is 0.5 and the canvas
    // 1080x2400: one axis matches the reference, the other gets the spare room.
    return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

Rect Canvas::ScreenRect() const {
    Engine* e = Engine::Current();
    const float s = scaleFactor();
    if (!e || s <= 0) {
        return CanvasRect();
    }
    return {0, 0, static_cast<float>(e->screenWidth) / s, static_cast<float>(e->screenHeight) / s};
}

Canvas* CanvasOf(const GameObject& obj) {
    for (const GameObject* at = &obj; at; at = at->parent()) {
        if (Canvas* c = at->GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

// The result is in the element's own space, so it shows size and pivot but not where the element
// lies in the parent.
Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    UILayout parent;
    parent.local = parentRect;
    return ChildLayout(parent, gameObject()).local;
}

namespace {
// All four corners are needed, since a rotation can make any of them the extreme: a 100x20 element
// turned by 90 degrees is bounded by 20x100.
Rect Bound(const UILayout& l) {
    const Vec3 c[4] = {
        l.toCanvas.Apply({l.local.x, l.local.y, 0}),
        l.toCanvas.Apply({l.local.x + l.local.width, l.local.y, 0}),
        l.toCanvas.Apply({l.local.x, l.local.y + l.local.height, 0}),
        l.toCanvas.Apply({l.local.x + l.local.width, l.local.y + l.local.height, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect RectTransform::CanvasRect() const {
    UILayout l;
    if (!ComputeLayout(gameObject(), l)) {
        return {};
    }
    return Bound(l);
}

Rect RectTransform::ScreenRect() const {
    UILayout l;
    Canvas* canvas = nullptr;
    if (!ComputeLayout(gameObject(), l, &canvas)) {
        return {};
    }
    const Rect r = Bound(l);
    const float s = canvas->scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine
