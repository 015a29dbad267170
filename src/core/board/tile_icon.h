// TileIcon: the icon drawn on a tile, picked by the tile's kind (start, end, duet, waypoint,
// spike, bridge, tree; nothing for the other kinds), or the tile mark of its colour. It only ever
// changes its sprite and colour; the tile decides when.
#pragma once

#include <vector>

#include "core/level/slot_type.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"

class TileIcon : public engine::Component {
public:
    TileIcon() : engine::Component(false) {}

    // The icon art, settings of the icon.
    engine::SpritePtr begin;
    engine::SpritePtr end;
    engine::SpritePtr duet;
    engine::SpritePtr point;
    engine::SpritePtr spike;
    engine::SpritePtr bridge;
    engine::SpritePtr tree;
    // The tile marks, one per palette colour in mark order (may be empty).
    std::vector<engine::SpritePtr> marks;

    // Finds the renderer on the icon's own object; `type` is not used.
    void Initialize(SlotType type);
    void UpdateIcon(SlotType type);
    // Shows tile mark `index` in place of the kind's icon, or the icon again for -1 (or a mark
    // there is no art for).
    void ShowMark(int index);
    // Animates the icon to the colour's red, green and blue, keeping the icon's alpha.
    void UpdateColor(engine::Rgba colour, float duration);

    engine::SpriteRenderer* Renderer() const { return renderer.Get(); }

private:
    void UpdateTypeIcon(SlotType type);

    SlotType shownType = SlotType::NONE;
    int mark = -1;

    engine::Ref<engine::SpriteRenderer> renderer;
};
