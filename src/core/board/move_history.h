// MoveHistory: where each moved group was before its move, newest last, for undo. It holds a
// fixed number of moves in place (no allocation as it fills); past that the oldest move is
// forgotten, so a very long game can be undone only that far back (a restart goes further).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "core/level/stored_board.h"

class MoveHistory {
public:
    static constexpr size_t kCapacity = 64;

    // `before` is where the moved group was until now.
    void Push(const GroupPlace& before);
    // The newest move's place, which leaves the history; none when empty.
    std::optional<GroupPlace> Pop();
    void Clear();
    size_t Depth() const { return depth; }

private:
    std::array<GroupPlace, kCapacity> moves{};
    size_t newest = 0;  // the slot after the newest move
    size_t depth = 0;
};
