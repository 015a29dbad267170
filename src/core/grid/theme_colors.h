// ThemeColors: what the grid and the tiles need of the theme, so that they can follow it
// without knowing who keeps it. The theme manager above is one; whoever builds a grid or a
// tile hands it a ThemeColorsSource that finds the current one (none: keep the colours).
#pragma once

#include <functional>
#include <optional>

#include "core/level/color_type.h"
#include "core/level/slot_type.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"

class ThemeColors : public engine::Component {
public:
    // Seconds of every theme fade.
    float UpdateDuration = 0.5f;

    // Raised after every set of the theme, even to the same value.
    engine::Event<> OnUpdateTheme;

    // Not reversed: the background colour of the current theme; reversed: the foreground.
    virtual engine::Rgba GetDefaultColor(bool isReversed) const = 0;
    // A palette colour, independent of the theme.
    virtual engine::Rgba GetColor(ColorType type) const = 0;

protected:
    using engine::Component::Component;
};

// Finds the theme to follow at the moment of asking; none when there is none.
using ThemeColorsSource = std::function<ThemeColors*()>;

// The colour a kind's table names, through `theme`, with the table's alpha; none for a part the
// kind leaves as it is.
inline std::optional<engine::Rgba> Resolve(const ThemeColors& theme, KindColor c) {
    switch (c.source) {
        case KindColor::Source::Foreground:
            return theme.GetDefaultColor(true).WithAlpha(c.alpha);
        case KindColor::Source::Background:
            return theme.GetDefaultColor(false).WithAlpha(c.alpha);
        case KindColor::Source::Palette:
            return theme.GetColor(c.palette).WithAlpha(c.alpha);
        case KindColor::Source::Unchanged:
            break;
    }
    return std::nullopt;
}
