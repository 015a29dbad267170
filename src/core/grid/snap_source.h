// What a cell needs to know of the tile snapping onto it: the tile's kind (fixed kinds take
// the foreground look) and its body colour (movable tiles lend theirs to the cell's face).
// Any tile type with these two const getters can be handed to VirtualGrid::SnapTile.
#pragma once

#include <concepts>

#include "core/level/slot_type.h"
#include "engine/math.h"

template <class T>
concept SnapSource = requires(const T& tile) {
    { tile.Type() } -> std::convertible_to<SlotType>;
    { tile.Color() } -> std::convertible_to<engine::Rgba>;
};
