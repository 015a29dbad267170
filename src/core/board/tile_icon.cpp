// TileIcon: the kind-to-sprite table and the icon's colour.
#include "core/board/tile_icon.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

void TileIcon::Initialize(SlotType /*type*/) {
    renderer = GetComponent<engine::SpriteRenderer>();
}

void TileIcon::UpdateIcon(SlotType type) {
    UpdateTypeIcon(type);
}

void TileIcon::UpdateColor(engine::Rgba colour, float duration) {
    engine::SpriteRenderer* r = renderer.Get();
    if (r == nullptr) {
        return;
    }
    engine::tween::Color(*r, colour.WithAlpha(r->color.a), duration);
}

void TileIcon::UpdateTypeIcon(SlotType type) {
    engine::SpriteRenderer* r = renderer.Get();
    if (r == nullptr) {
        return;
    }
    switch (type) {
        case SlotType::BEGIN:
        case SlotType::BEGIN_SUB:
            r->sprite = begin;
            break;
        case SlotType::SLOT_END:
        case SlotType::SLOT_END_SUB:
            r->sprite = end;
            break;
        case SlotType::SLOT_POINT:
            r->sprite = point;
            break;
        case SlotType::SLOT_DUET:
            r->sprite = duet;
            break;
        case SlotType::SLOT_BRIDGE_V:
        case SlotType::SLOT_BRIDGE_H:
            r->sprite = bridge;
            break;
        case SlotType::SLOT_SPIKE_1:
        case SlotType::SLOT_SPIKE_2:
        case SlotType::SLOT_SPIKE_EMPTY:
            r->sprite = spike;
            break;
        default:
            r->sprite = nullptr;
            break;
    }
}
