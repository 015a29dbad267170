// The splash screen at rest in both themes: the title reads against the background behind it.
#include <gtest/gtest.h>

#include <string>

#include "app/game_registry.h"
#include "engine/camera.h"
#include "engine/graphic.h"
#include "engine/player_prefs.h"
#include "flow/flow_fixture.h"
#include "theme/color_science.h"

namespace {

// Loads the game through its own registration with a chosen theme, then measures the contrast
// between the title's colour and the main camera's background. The bool parameter picks the theme,
// stored as 1 for dark and 0 for light before the scene loads, so the scene is built with it in
// place. Both colours are read only after the frames have run, from the live scene and not from
// the palette.
class SplashContrastTest : public FlowFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Gives null when no root is named SplashCanvas or it holds no Logo, so the test can stop with
    // an assertion.
    const engine::Text* Logo() const {
        for (const auto& root : engine.Roots()) {
            if (root->name() == "SplashCanvas") {
                if (const engine::GameObject* logo = root->Find("Logo")) {
                    return logo->GetComponent<engine::Text>();
                }
            }
        }
        return nullptr;
    }
};

TEST_P(SplashContrastTest, TheTitleReadsOnTheBackground) {
    engine::PlayerPrefs::SetInt("OPTION_THEME", GetParam() ? 1 : 0);
    WriteChapter(1, 1);
    WriteChapter(2, 1);
    engine.LoadScene(app::RegisterGame(engine, app::GameOptions{}));
    Frames(60);  // the cover is gone and the colours have settled
    ASSERT_EQ(engine.ActiveSceneName(), "SplashScene");
    const engine::Text* logo = Logo();
    ASSERT_NE(logo, nullptr);
    const engine::Rgba behind = engine::Camera::main()->backgroundColor;
    EXPECT_GE(color_science::ContrastRatio(logo->color, behind), 4.5)
        << (GetParam() ? "dark" : "light") << " theme";
}

INSTANTIATE_TEST_SUITE_P(Themes, SplashContrastTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
