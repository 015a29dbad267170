// A board in play as one stored string: where each movable group is, how many hints it shows
// and how many moves brought it there, for one level of one chapter. The digest of the level
// record it was played on is kept inside, so a board stored for a level whose content has
// changed since is recognised and dropped instead of being laid onto different tiles. The
// text is versioned; a string this build cannot read in full reads as none. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/grid_coord.h"
#include "core/level/level_data.h"

// Where one movable group is: on cells (given by the cell of its first tile, which places the
// whole group) or loose at a point of the world.
struct GroupPlace {
    int32_t group = 0;
    bool onCells = false;
    GridCoord cell;
    float x = 0;
    float y = 0;

    bool operator==(const GroupPlace&) const = default;
};

struct StoredBoard {
    // The version written in front of every stored board.
    static constexpr int32_t kVersion = 1;
    // A stored string above this is not read: far above any board the level rules allow.
    static constexpr size_t kMaxChars = 256 * 1024;
    // The most moves a board counts; a stored count above it is not one play could reach.
    static constexpr int32_t kMaxMoves = 1000000;

    int32_t level = 0;
    uint64_t digest = 0;
    int32_t hints = 0;
    int32_t moves = 0;
    std::vector<GroupPlace> groups;

    bool operator==(const StoredBoard&) const = default;
};

// The digest of a level record: every field the board is built from.
uint64_t LevelDigest(const LevelData& data);

std::string EncodeStoredBoard(const StoredBoard& board);
// None for a string of another version, a damaged one, or one whose values no board can hold
// (a group number below 1 or twice, a negative count, more moves than kMaxMoves); `why` says
// which when given.
std::optional<StoredBoard> DecodeStoredBoard(std::string_view text, std::string* why = nullptr);
