// ThemeManager: reads and writes the theme through the save data on every call.
#include "ui/theme/theme_manager.h"

#include "engine/debug.h"
#include "ui/option_values.h"
#include "util/save_data.h"

namespace {
// The dark option's key; the theme's number is stored there.
constexpr const char* kThemeKey = option_values::kDark.key;
}  // namespace

void ThemeManager::Initialize() {
    engine::Debug::Log("Initialize ThemeManager...");
}

// No event is raised here, so elements already coloured keep their old colour until the next
// update.
void ThemeManager::ApplyPalette(const ThemePalette& palette) {
    lightBase = palette.lightBase;
    darkBase = palette.darkBase;
    purple = palette.purple;
    red = palette.red;
    orange = palette.orange;
    yellow = palette.yellow;
    green = palette.green;
    blue = palette.blue;
    skyblue = palette.skyblue;
}

ThemeType ThemeManager::SelectedTheme() const {
    // Any int32 is a valid value of the enum's underlying type, so odd stored numbers survive.
    return static_cast<ThemeType>(Tamsel::Save::SaveData::GetInt(kThemeKey, 0));
}

void ThemeManager::SetSelectedTheme(ThemeType theme) {
    // Stored before the event, because listeners read the theme back from the save data while it
    // is raised. Setting the same theme again raises it too.
    Tamsel::Save::SaveData::SetInt(kThemeKey, static_cast<int32_t>(theme));
    if (OnUpdateTheme.HasListeners()) {
        OnUpdateTheme.Invoke();
    }
}

engine::Rgba ThemeManager::GetDefaultColor(bool isReversed) const {
    const bool dark = SelectedTheme() == ThemeType::Dark;
    // Dark and not reversed gives darkBase, dark and reversed gives lightBase, light and reversed
    // gives darkBase. A stored 2 counts as light.
    return dark != isReversed ? darkBase : lightBase;
}

engine::Rgba ThemeManager::GetColor(ColorType type) const {
    switch (type) {
        case ColorType::DefaultLight:
            return lightBase;
        case ColorType::DefaultDark:
            return darkBase;
        case ColorType::Purple:
            return purple;
        case ColorType::Red:
            return red;
        case ColorType::Orange:
            return orange;
        case ColorType::Yellow:
            return yellow;
        case ColorType::Green:
            return green;
        case ColorType::Blue:
            return blue;
        case ColorType::SkyBlue:
            return skyblue;
    }
    return engine::Rgba{1, 1, 1, 1};
}
