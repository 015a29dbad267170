// The two themes. The number is what "OPTION_THEME" stores; any other stored number reads as
// the light theme wherever a choice is made, but is passed on as stored.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/level/enum_names.h"

enum class ThemeType : int32_t {
    Light = 0,
    Dark = 1,
};

inline constexpr std::array<EnumName<ThemeType>, 2> kThemeTypeNames{{
    {ThemeType::Light, "Light"},
    {ThemeType::Dark, "Dark"},
}};

// The name of a theme, or an empty view for an unnamed number.
constexpr std::string_view ThemeTypeName(ThemeType t) {
    return enum_names_detail::NameIn<ThemeType>(kThemeTypeNames, t);
}
