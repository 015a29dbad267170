// StartButton: a tap starts the chapter of the button's own game type through the main menu's
// controller, after the click sound.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/main_controller.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/start_button.h"
#include "ui/ui_fixture.h"

namespace {

// Taps two start buttons in one menu and checks that the game manager takes the game type of the
// tapped one. The manager exists before the menu is built, and one frame runs before the first
// tap.
class StartButtonTest : public UiFixture {};

TEST_F(StartButtonTest, ATapStartsTheButtonsOwnChapter) {
    auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject& menu = Canvas();
    engine.BeginBuild();
    menu.AddComponent<MainController>();
    auto* bridge = button_factory::MakeButton<StartButton>(
        "StartButton_Bridge", menu, button_factory::StartLook(kQuilloryPalette.blue));
    bridge->rectTransform()->SetAnchoredPosition({0, 300});
    auto* tangram = button_factory::MakeButton<StartButton>(
        "StartButton_Tangram", menu, button_factory::StartLook(kQuilloryPalette.green));
    tangram->Type = GameType::Tangram;
    // Kept 600 units from the other button, so a tap at one centre does not land on both.
    tangram->rectTransform()->SetAnchoredPosition({0, -300});
    engine.EndBuild();
    Frames(1);

    // Tangram goes first, so the Bridge row must see a real change. Bridge was not given a type
    // and relies on its default.
    const struct {
        StartButton* button;
        GameType want;
    } table[] = {{tangram, GameType::Tangram}, {bridge, GameType::Bridge}};
    for (const auto& row : table) {
        TapCentreOf(row.button->gameObject());
        EXPECT_EQ(game->SelectedGameType(), row.want) << row.button->gameObject().name();
        // Effects empties the list of started sounds, so each row counts its own click.
        EXPECT_EQ(Count(Effects(), "Button"), 1);
    }
}

}  // namespace
