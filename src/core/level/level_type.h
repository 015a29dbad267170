// The game's names for the two kinds of level; no board rule depends on them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/level/enum_names.h"

enum class LevelType : int32_t {
    Default = 0,
    Tutorial = 1,
};

inline constexpr std::array<EnumName<LevelType>, 2> kLevelTypeNames{{
    {LevelType::Default, "Default"},
    {LevelType::Tutorial, "Tutorial"},
}};

constexpr std::string_view NameOf(LevelType t) {
    return enum_names_detail::NameIn<LevelType>(kLevelTypeNames, t);
}
inline std::string ToString(LevelType t) {
    return enum_names_detail::ToStringIn<LevelType>(kLevelTypeNames, t);
}
inline std::optional<LevelType> ParseLevelType(std::string_view text) {
    return enum_names_detail::ParseIn<LevelType>(kLevelTypeNames, text);
}
