// ThemeManager: the light or dark theme and the palette. The theme is never cached: every read
// goes to the stored "OPTION_THEME", so all scenes and restarts agree. Elements that follow
// the theme ask GetDefaultColor and listen to OnUpdateTheme, which is raised on every set.
#pragma once

#include "assets/theme_palette.h"
#include "core/grid/theme_colors.h"
#include "core/level/color_type.h"
#include "engine/math.h"
#include "engine/single_instance.h"
#include "ui/theme/theme_type.h"

// The fade length (UpdateDuration) and OnUpdateTheme come with ThemeColors, the face the grid
// and the tiles see.
class ThemeManager : public ThemeColors, public engine::SingleInstance<ThemeManager> {
public:
    ThemeManager() : ThemeColors(false) {}

    // Set on the scene object; opaque white until then.
    engine::Rgba lightBase;
    engine::Rgba darkBase;
    engine::Rgba purple;
    engine::Rgba red;
    engine::Rgba orange;
    engine::Rgba yellow;
    engine::Rgba green;
    engine::Rgba blue;
    engine::Rgba skyblue;

    void Initialize();
    // Copies all nine colours at once (what the scene does when it sets the object up).
    void ApplyPalette(const ThemePalette& palette);

    // The stored number under "OPTION_THEME" (Light when absent), as stored.
    ThemeType SelectedTheme() const;
    // Stores the number and raises OnUpdateTheme.
    void SetSelectedTheme(ThemeType theme);

    // Not reversed: the background colour of the current theme; reversed: the foreground.
    engine::Rgba GetDefaultColor(bool isReversed) const override;
    // A palette colour, independent of the theme; opaque white for an unnamed type.
    engine::Rgba GetColor(ColorType type) const override;
};
