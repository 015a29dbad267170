// The level file records: one LevelData per level file, one SlotData per slot, and
// the strict reader and the writer of their JSON text. A missing key keeps the default of a new
// record; a present key of the wrong type rejects the whole file. Pure: no engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/grid_coord.h"
#include "core/level/slot_type.h"

struct SlotData {
    int32_t t = 0;   // slot kind, kept raw so that unknown values survive (see Type())
    int32_t g = 0;   // group: 0 fixed, 1, 2, 3 ... movable groups
    int32_t x = -1;  // column
    int32_t y = -1;  // row

    SlotType Type() const { return static_cast<SlotType>(t); }
    GridCoord Coord() const { return {x, y}; }
    bool operator==(const SlotData&) const = default;
};

struct LevelData {
    int32_t c = 1;             // chapter tag (only used in the board's object name)
    int32_t t = 0;             // level kind, carried without effect
    int32_t l = 0;             // level number, 1-based
    std::vector<SlotData> sl;  // slots in file order

    bool operator==(const LevelData&) const = default;
};

// Reads a level file. Returns none for text that is not JSON, not an object, or holds a key of
// the wrong type ("sl" not an array, a slot not an object, a value not an integer or outside
// int32); then *error (if given) gets a short reason such as `"sl"[2]."x": not an integer`.
// Unknown keys are ignored; unknown slot kinds are kept.
std::optional<LevelData> ParseLevelData(std::string_view text, std::string* error);

// Writes the keys "c", "t", "l", "sl" (slots "t", "g", "x", "y") in that order; `pretty`
// indents by two spaces, otherwise one line without spaces.
std::string WriteLevelData(const LevelData& data, bool pretty);
