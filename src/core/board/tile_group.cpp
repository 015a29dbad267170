// TileGroup: adding tiles, the group's box, moving, picking up and hints.
#include "core/board/tile_group.h"

#include <algorithm>
#include <optional>

#include "core/board/tile_base.h"
#include "engine/debug.h"
#include "engine/game_object.h"

// Handles the tiles of a group as one body. Add parents each tile to the group's object, once even
// if it is passed twice, so that UpdatePos carries them all by moving one transform. PickUpGroup
// and UnSnapGroup both make tiles leave their cells, the first selecting them and the second
// unselecting them. UpdateBounds must be called again after a move, as moving does not refresh
// GroupBound.
void TileGroup::Add(TileBase* tile) {
    if (tile == nullptr) {
        return;
    }
    const engine::Ref<TileBase> ref(tile);
    if (std::find(Tiles.begin(), Tiles.end(), ref) != Tiles.end()) {
        return;
    }
    tile->gameObject().SetParent(&gameObject(), false);
    Tiles.push_back(ref);
}

void TileGroup::UpdateBounds() {
    if (Tiles.empty()) {
        engine::Debug::Log("Could not found tile.");
        return;
    }
    // The limits start inside out, so the first tile's box replaces them all; this holds for
    // positions within 10000 of the origin.
    float minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (const auto& ref : Tiles) {
        const TileBase* tile = ref.Get();
        if (tile == nullptr) {
            continue;
        }
        const engine::Box b = tile->GetBounds();
        minX = std::min(minX, b.Min().x);
        minY = std::min(minY, b.Min().y);
        maxX = std::max(maxX, b.Max().x);
        maxY = std::max(maxY, b.Max().y);
    }
    const float z = transform().position().z;
    // Boxes reaching from x 0 to 1 and from 1 to 3 give centre 1.5 and extent 1.5, which is half
    // the width.
    GroupBound.center = {(minX + maxX) / 2, (minY + maxY) / 2, z};
    GroupBound.extents = {(maxX - minX) / 2, (maxY - minY) / 2, 0};
}

void TileGroup::UpdatePos(engine::Vec3 offset) {
    transform().SetPosition(transform().position() + offset);
}

void TileGroup::PickUpGroup(TileBase* /*selected*/) {
    for (const auto& ref : Tiles) {
        TileBase* tile = ref.Get();
        if (tile != nullptr && tile->Group() >= 1) {
            tile->Select();
            tile->UnSnapToGrid();
        }
    }
}

void TileGroup::UnSnapGroup() {
    for (const auto& ref : Tiles) {
        TileBase* tile = ref.Get();
        if (tile != nullptr && tile->Group() >= 1) {
            tile->UnSelect();
            tile->UnSnapToGrid();
        }
    }
}

KindColor TileGroup::HintColor() const {
    std::optional<KindColor> first;
    for (const auto& ref : Tiles) {
        const TileBase* tile = ref.Get();
        if (tile == nullptr) {
            continue;
        }
        if (tile->IsColor()) {
            return KindOf(tile->Type()).body;
        }
        // Keeps the first tile's body colour as a fallback; later tiles do not replace it, but a
        // colour tile anywhere in the list still wins through the return above.
        first = first.value_or(KindOf(tile->Type()).body);
    }
    return first.value_or(HintLook{}.colour);
}

void TileGroup::ShowHint(const HintLook& look) {
    for (const auto& ref : Tiles) {
        if (TileBase* tile = ref.Get()) {
            tile->ShowHint(look);
        }
    }
}
