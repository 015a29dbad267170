// WindowFit: the full layout is taken on the first fit; every later fit starts from it.
#include "ui/windows/window_fit.h"

#include "engine/graphic.h"
#include "engine/rect_transform.h"

void WindowFit::TakeFullLayout() {
    tookLayout = true;
    for (const auto& child : gameObject().children()) {
        const engine::RectTransform* rt = child->rectTransform();
        if (rt != nullptr && !FrameArt::Stretched(*rt)) {
            placed.push_back(
                {engine::Ref<engine::GameObject>(child.get()), rt->anchoredPosition().y});
        }
    }
}

void WindowFit::Fit() {
    engine::RectTransform* frame = rectTransform();
    if (frame == nullptr || panelSize.y <= 0) {
        return;
    }
    if (!tookLayout) {
        TakeFullLayout();
    }
    // The rows that are off, by where they sat in the full layout.
    offRows.clear();
    hiddenHeight = 0;
    for (const Row& row : rows) {
        const engine::GameObject* obj = row.object.Get();
        if (obj == nullptr || obj->activeSelf()) {
            continue;
        }
        hiddenHeight += row.height;
        for (const Placed& p : placed) {
            if (p.object.Get() == obj) {
                offRows.emplace_back(p.y, row.height);
            }
        }
    }
    for (const Placed& p : placed) {
        engine::GameObject* obj = p.object.Get();
        if (obj == nullptr) {
            continue;
        }
        // The frame loses half the height at its top and half at its bottom, so it stays
        // centred: everything comes down with the top edge, and what sat below a row that is
        // off moves up into its place.
        float y = p.y - hiddenHeight / 2;
        for (const auto& [rowY, rowHeight] : offRows) {
            if (rowY > p.y) {
                y += rowHeight;
            }
        }
        engine::RectTransform* rt = obj->rectTransform();
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
    }
    const float height = PanelHeight();
    frame->sizeDelta = engine::Vec2{frame->sizeDelta->x, height + 2 * rim};
    frameSprites.Apply(gameObject(), frameArt, panelSize.x, height);
}
