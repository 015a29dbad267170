// The nine colours of the theme as one value, and the game's chosen set. The tile colours
// (yellow, green, red, blue) and purple keep a CIEDE2000 distance of at least 12 from each
// other under simulated protanopia, deuteranopia and tritanopia, and every palette colour has
// a contrast of at least 3:1 against both base colours; docs/palette.md has the numbers and
// tests/theme checks them from these constants.
#pragma once

#include "engine/math.h"

struct ThemePalette {
    engine::Rgba lightBase;
    engine::Rgba darkBase;
    engine::Rgba purple;
    engine::Rgba red;
    engine::Rgba orange;
    engine::Rgba yellow;
    engine::Rgba green;
    engine::Rgba blue;
    engine::Rgba skyblue;
};

inline constexpr ThemePalette kQuilloryPalette{
    engine::Rgba::Hex(0xF7F5F0),  // lightBase: warm paper
    engine::Rgba::Hex(0x14161D),  // darkBase: ink
    engine::Rgba::Hex(0x8E3CC0),  // purple
    engine::Rgba::Hex(0xBF2A30),  // red: crimson
    engine::Rgba::Hex(0xC8621A),  // orange
    engine::Rgba::Hex(0xAA8700),  // yellow: gold
    engine::Rgba::Hex(0x2E8F66),  // green: emerald
    engine::Rgba::Hex(0x6682FC),  // blue: periwinkle
    engine::Rgba::Hex(0x1B7DAD),  // skyblue: deep enough for white labels
};
