// The named colours of the theme: the two base colours and the palette. Callers may pass any
// number; the theme answers an unnamed one with opaque white.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/level/enum_names.h"

enum class ColorType : int32_t {
    DefaultLight = 0,
    DefaultDark = 1,
    Purple = 2,
    Red = 3,
    Orange = 4,
    Yellow = 5,
    Green = 6,
    Blue = 7,
    SkyBlue = 8,
};

inline constexpr std::array<EnumName<ColorType>, 9> kColorTypeNames{{
    {ColorType::DefaultLight, "DefaultLight"},
    {ColorType::DefaultDark, "DefaultDark"},
    {ColorType::Purple, "Purple"},
    {ColorType::Red, "Red"},
    {ColorType::Orange, "Orange"},
    {ColorType::Yellow, "Yellow"},
    {ColorType::Green, "Green"},
    {ColorType::Blue, "Blue"},
    {ColorType::SkyBlue, "SkyBlue"},
}};

constexpr std::string_view ColorTypeName(ColorType t) {
    return enum_names_detail::NameIn<ColorType>(kColorTypeNames, t);
}
