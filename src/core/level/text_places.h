// Texts with numbered places: a localised pattern names its values "[0]", "[1]" ... in the
// order the caller gives them. Pure: no engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// `pattern` with every "[i]" replaced by values[i]. Only the pattern's own places are filled:
// a value that itself reads like a place stays as it is. A place with no value stays too.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values);

// The text a share sends: `pattern` with [0] the game's title and [1] the level, then a line
// break and the store link.
std::string ShareText(std::string_view pattern, const std::string& title, int32_t level,
                      std::string_view link);
