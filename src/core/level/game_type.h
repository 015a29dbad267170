// The chapter a level belongs to: Bridge = chapter 1, Tangram = chapter 2.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/level/enum_names.h"

// Identifies a chapter by a number one below its chapter number, with one table serving both
// printing and parsing.
enum class GameType : int32_t {
    Bridge = 0,
    Tangram = 1,
};

inline constexpr std::array<EnumName<GameType>, 2> kGameTypeNames{{
    {GameType::Bridge, "Bridge"},
    {GameType::Tangram, "Tangram"},
}};

constexpr std::string_view NameOf(GameType t) {
    return enum_names_detail::NameIn<GameType>(kGameTypeNames, t);
}
// Unlike NameOf, which gives an empty view for an unnamed value, this prints its number.
inline std::string ToString(GameType t) {
    return enum_names_detail::ToStringIn<GameType>(kGameTypeNames, t);
}
// Digits are read as the enum value, so "1" gives Tangram, and "5" gives an unnamed value, not
// nullopt.
inline std::optional<GameType> ParseGameType(std::string_view text) {
    return enum_names_detail::ParseIn<GameType>(kGameTypeNames, text);
}
