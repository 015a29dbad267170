// ThemeManager: the stored theme, the base colours by theme, the palette table and the event.
#include <gtest/gtest.h>

#include <utility>

#include "engine/debug.h"
#include "theme/theme_fixture.h"
#include "util/save_data.h"

namespace {

using Tamsel::Save::SaveData;

// Checks the manager's two colour lookups: GetDefaultColor, which follows the stored theme, and
// GetColor, which maps a type to a palette entry whatever the theme. The number stored under
// OPTION_THEME is the state they turn on: SetSelectedTheme writes it and raises OnUpdateTheme, and
// SelectedTheme reads it back. The fixture gives each test empty preferences and a manager with
// the palette already applied.
class ThemeManagerTest : public ThemeFixture {};

TEST_F(ThemeManagerTest, IsTheSingleInstanceAndLogsItsInitialisation) {
    EXPECT_EQ(ThemeManager::Instance(), manager);
    manager->Initialize();
    EXPECT_TRUE(engine::Debug::Contains("Initialize ThemeManager..."));
    EXPECT_FLOAT_EQ(manager->UpdateDuration, 0.5f);
}

TEST_F(ThemeManagerTest, ColoursAreOpaqueWhiteUntilTheSceneSetsThem) {
    // Built directly and never given a palette, unlike the fixture's manager, so the colours are
    // the class's own defaults.
    ThemeManager bare;
    for (const auto& entry : kColorTypeNames) {
        EXPECT_EQ(bare.GetColor(entry.value), (engine::Rgba{1, 1, 1, 1})) << entry.name;
    }
}

TEST_F(ThemeManagerTest, BaseColoursFollowTheStoredTheme) {
    const engine::Rgba light = kQuilloryPalette.lightBase;
    const engine::Rgba dark = kQuilloryPalette.darkBase;
    struct Case {
        int stored;  // -100: nothing stored
        ThemeType read;
        engine::Rgba background;
        engine::Rgba foreground;
    };
    // The row with nothing stored must stay first: each later row writes the preference, and no
    // row removes it again.
    const Case cases[] = {
        {-100, ThemeType::Light, light, dark},
        {0, ThemeType::Light, light, dark},
        {1, ThemeType::Dark, dark, light},
        // Odd numbers pass through as stored but choose the light theme.
        {2, static_cast<ThemeType>(2), light, dark},
        {-1, static_cast<ThemeType>(-1), light, dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored != -100) {
            SaveData::SetInt("OPTION_THEME", c.stored);
        }
        EXPECT_EQ(manager->SelectedTheme(), c.read);
        EXPECT_EQ(manager->GetDefaultColor(false), c.background);
        EXPECT_EQ(manager->GetDefaultColor(true), c.foreground);
    }
}

TEST_F(ThemeManagerTest, GetColorMapsEveryTypeAndIgnoresTheTheme) {
    // The last three rows are numbers outside the named types, below and above them; they must
    // give opaque white and not read past the palette.
    const std::pair<ColorType, engine::Rgba> table[] = {
        {ColorType::DefaultLight, kQuilloryPalette.lightBase},
        {ColorType::DefaultDark, kQuilloryPalette.darkBase},
        {ColorType::Purple, kQuilloryPalette.purple},
        {ColorType::Red, kQuilloryPalette.red},
        {ColorType::Orange, kQuilloryPalette.orange},
        {ColorType::Yellow, kQuilloryPalette.yellow},
        {ColorType::Green, kQuilloryPalette.green},
        {ColorType::Blue, kQuilloryPalette.blue},
        {ColorType::SkyBlue, kQuilloryPalette.skyblue},
        {static_cast<ColorType>(-1), {1, 1, 1, 1}},
        {static_cast<ColorType>(9), {1, 1, 1, 1}},
        {static_cast<ColorType>(1000), {1, 1, 1, 1}},
    };
    for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        manager->SetSelectedTheme(theme);
        for (const auto& [type, colour] : table) {
            EXPECT_EQ(manager->GetColor(type), colour)
                << static_cast<int>(type) << " in " << ThemeTypeName(theme);
        }
    }
}

TEST_F(ThemeManagerTest, SettingStoresTheNumberAndRaisesTheEventEveryTime) {
    int raised = 0;
    manager->OnUpdateTheme.Add([&] { ++raised; });
    manager->SetSelectedTheme(ThemeType::Dark);
    // The fallback of -1 is neither theme's number, so a key that was never written cannot pass
    // for light or dark.
    EXPECT_EQ(SaveData::GetInt("OPTION_THEME", -1), 1);
    EXPECT_EQ(raised, 1);
    manager->SetSelectedTheme(ThemeType::Dark);
    EXPECT_EQ(raised, 2) << "the same theme again still raises";
    manager->SetSelectedTheme(ThemeType::Light);
    EXPECT_EQ(SaveData::GetInt("OPTION_THEME", -1), 0);
    EXPECT_EQ(raised, 3);
}

TEST_F(ThemeManagerTest, TheThemeIsReadFromStorageNotCached) {
    manager->SetSelectedTheme(ThemeType::Dark);
    // Goes round SetSelectedTheme, so the manager is not told; the reads below see the change only
    // because they go back to the storage.
    SaveData::SetInt("OPTION_THEME", 0);  // another writer, e.g. the options
    EXPECT_EQ(manager->SelectedTheme(), ThemeType::Light);
    EXPECT_EQ(manager->GetDefaultColor(false), kQuilloryPalette.lightBase);
}

TEST(ThemeEnumTest, NamesAndNumbersAgree) {
    EXPECT_EQ(ThemeTypeName(ThemeType::Dark), "Dark");
    // A number without a name gives an empty string.
    EXPECT_EQ(ThemeTypeName(static_cast<ThemeType>(5)), "");
    // The name table must list the types in numeric order from 0 without gaps. A type added in the
    // middle of the enum has to be added at the same place here.
    for (size_t i = 0; i < kColorTypeNames.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(kColorTypeNames[i].value), i) << kColorTypeNames[i].name;
    }
    EXPECT_EQ(ColorTypeName(ColorType::SkyBlue), "SkyBlue");
}

}  // namespace
