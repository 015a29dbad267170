// TileIcon: the icon the kinds' table names for a kind, and the icon's colour.
#include "core/board/tile_icon.h"

#include <array>
#include <cstddef>

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

void TileIcon::Initialize(SlotType /*type*/) {
    renderer = GetComponent<engine::SpriteRenderer>();
}

void TileIcon::UpdateIcon(SlotType type) {
    shownType = type;
    UpdateTypeIcon(type);
}

void TileIcon::ShowMark(int index) {
    mark = index >= 0 && static_cast<size_t>(index) < marks.size() ? index : -1;
    UpdateTypeIcon(shownType);
}

void TileIcon::UpdateColor(engine::Rgba colour, float duration) {
    engine::SpriteRenderer* r = renderer.Get();
    if (r == nullptr) {
        return;
    }
    engine::tween::Color(*r, colour.WithAlpha(r->color->a), duration);
}

void TileIcon::UpdateTypeIcon(SlotType type) {
    engine::SpriteRenderer* r = renderer.Get();
    if (r == nullptr) {
        return;
    }
    // The sprite of each icon the kinds' table names, in TileIconKind order.
    static constexpr std::array<engine::SpritePtr TileIcon::*, kTileIconKindCount> kSprites{
        nullptr,          &TileIcon::begin, &TileIcon::end,    &TileIcon::duet,
        &TileIcon::point, &TileIcon::spike, &TileIcon::bridge, &TileIcon::tree};
    if (mark >= 0) {
        r->sprite = marks[static_cast<size_t>(mark)];
        return;
    }
    engine::SpritePtr TileIcon::*sprite = kSprites[static_cast<size_t>(KindOf(type).iconKind)];
    r->sprite = sprite != nullptr ? this->*sprite : nullptr;
}
