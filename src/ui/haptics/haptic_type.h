// The game's four haptic events, with their names (the automation state lists them).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/level/enum_names.h"

enum class HapticType : int32_t {
    UIPOPUP = 0,
    CLEAR = 1,
    MATCH = 2,
    SLIDE = 3,
};

inline constexpr std::array<EnumName<HapticType>, 4> kHapticTypeNames{{
    {HapticType::UIPOPUP, "UIPOPUP"},
    {HapticType::CLEAR, "CLEAR"},
    {HapticType::MATCH, "MATCH"},
    {HapticType::SLIDE, "SLIDE"},
}};

constexpr std::string_view HapticTypeName(HapticType t) {
    return enum_names_detail::NameIn<HapticType>(kHapticTypeNames, t);
}
