// Where on the play screen a spawn point lies; only used in the point's object name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/level/enum_names.h"

enum class VerticalDirection : int32_t {
    Top = 0,
    Center = 1,
    Bottom = 2,
};

inline constexpr std::array<EnumName<VerticalDirection>, 3> kVerticalDirectionNames{{
    {VerticalDirection::Top, "Top"},
    {VerticalDirection::Center, "Center"},
    {VerticalDirection::Bottom, "Bottom"},
}};

inline std::string ToString(VerticalDirection d) {
    return enum_names_detail::ToStringIn<VerticalDirection>(kVerticalDirectionNames, d);
}
