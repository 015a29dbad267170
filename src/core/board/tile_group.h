// TileGroup: the movable tiles of one group number, moved as one piece. The group's object is
// the parent of its tiles' objects and has its origin at the centre of the box around them,
// so moving it moves every tile and keeps their arrangement.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/grid/virtual_grid.h"
#include "core/level/slot_type.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

class TileBase;

class TileGroup : public engine::Component {
public:
    TileGroup() : engine::Component(false) {}

    int32_t Group = -1;
    // In the order they were added (slot order); each tile at most once.
    std::vector<engine::Ref<TileBase>> Tiles;
    engine::Box GroupBound;
    // Where the group was put when the level began; a release off screen brings it back here.
    engine::Vec3 SpawnPosition;
    // While the group is seen gliding to a new place: that place, where it stands for the rules.
    std::optional<engine::Vec3> GlideTarget;

    void Add(TileBase* tile);
    // The box around the tiles' sprite bounds (x and y only), at the group's z.
    void UpdateBounds();
    void UpdatePos(engine::Vec3 offset);
    // Lifts the group off the grid: every tile selected and off its cell. `selected` only
    // names the touched tile.
    void PickUpGroup(TileBase* selected);
    // Every tile unselected and off its cell, without carrying it.
    void UnSnapGroup();
    // The colour a hint for the group is drawn in: that of its colour tiles (a group of
    // colour tiles and bridges is the colour's), else that of its first tile.
    KindColor HintColor() const;
    void ShowHint(const HintLook& look);
};
