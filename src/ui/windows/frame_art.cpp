/*
 * Sets one sprite, cached by height, on a window's edge image and on those child images laid out
 * by stretching.
 */
#include "ui/windows/frame_art.h"

#include "engine/graphic.h"

void FrameArt::Apply(engine::GameObject& window, const Maker& make, float width, float height) {
    if (!make) {
        return;
    }
    engine::SpritePtr sprite;
    for (const auto& [h, art] : made) {
        // Heights match exactly and width is not part of the key, so one FrameArt suits a single
        // width and maker.
        if (h == height) {
            sprite = art;
        }
    }
    if (!sprite) {
        sprite = make(width / height);
        made.emplace_back(height, sprite);
    }
    if (auto* edge = window.GetComponent<engine::Image>()) {
        edge->sprite = sprite;
    }
    for (const auto& child : window.children()) {
        const engine::RectTransform* rt = child->rectTransform();
        if (auto* face = child->GetComponent<engine::Image>(); face && rt && Stretched(*rt)) {
            face->sprite = sprite;
        }
    }
}
