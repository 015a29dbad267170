// A chapter's level list: {"items":[{"l":1,"p":"level_1.json"}, ...]}. Members are
// read by name; a missing member keeps its default, unknown members are ignored, an absent
// "items" gives an empty list. Wrong types reject the text. Pure: no engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LevelListData {
    int32_t l = 0;  // level number, 1-based
    std::string p;  // path of the level file, as written in the list

    bool operator==(const LevelListData&) const = default;
};

// Reads a level list; none (with *error set, if given) for text that is not a JSON object,
// "items" not an array, an item not an object, "l" not an int32 or "p" not a string.
std::optional<std::vector<LevelListData>> ParseLevelList(std::string_view text, std::string* error);

// Writes {"items":[{"l":..,"p":..}, ...]}; `pretty` indents by two spaces.
std::string WriteLevelList(const std::vector<LevelListData>& items, bool pretty);
