// MoveHistory: a ring of the places moved groups left.
#include "core/board/move_history.h"

void MoveHistory::Push(const GroupPlace& before) {
    moves[newest] = before;
    newest = (newest + 1) % kCapacity;
    if (depth < kCapacity) {
        ++depth;
    }
}

std::optional<GroupPlace> MoveHistory::Pop() {
    if (depth == 0) {
        return std::nullopt;
    }
    newest = (newest + kCapacity - 1) % kCapacity;
    --depth;
    return moves[newest];
}

void MoveHistory::Clear() {
    depth = 0;
}
