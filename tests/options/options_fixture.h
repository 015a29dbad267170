// The options window as the splash scene makes it (with the cover, the dimming overlay and the
// message boxes), over the option, audio, haptic and theme managers, plus a minimal main menu
// or play screen to open it from and a marker "MainScene" for the exit.
#pragma once

#include <string>

#include "core/level/scene_names.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "flow/game_manager.h"
#include "flow/game_settings.h"
#include "flow/main_controller.h"
#include "flow/play_controller.h"
#include "scenes/message_windows.h"
#include "scenes/options_window.h"
#include "scenes/transition_cover.h"
#include "scenes/ui_overlay.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/option_button.h"
#include "ui/option_controller.h"
#include "ui/overlay_controller.h"
#include "ui/transition_manager.h"
#include "ui/ui_fixture.h"
#include "ui/windows/message_controller.h"
#include "ui/windows/paged_window.h"

class OptionsFixture : public UiFixture {
protected:
    static constexpr double kAnimation = 0.45;  // a window or overlay animation and a frame

    void SetUp() override {
        UiFixture::SetUp();
        AddTheme();
        engine.BeginBuild();
        engine::GameObject* gameObj = engine::GameObject::Create("GameManager");
        game = gameObj->AddComponent<GameManager>();
        game->Configure(GameSettings::FromText(R"({"GameTitle":"Quill Test"})", "test"));
        cover = scenes::BuildTransitionCover();
        overlay = scenes::BuildUiOverlay();
        options = scenes::BuildOptionsWindow(
            GameSettings::FromText(R"({"FeedbackAddress":"team@quillory.example"})", "test"));
        messages = scenes::BuildMessageWindows();
        engine.EndBuild();
        // The start-up order of the splash scene.
        cover->Initialize();
        overlay->Initialize();
        options->Initialize();
        messages->Initialize();
        // As at start-up: the first look-ups keep them across scene loads.
        TransitionManager::Instance();
        OverlayController::Instance();
        OptionController::Instance();
        MessageController::Instance();
        engine.RegisterScene(scene_names::kMain, [] { engine::GameObject::Create("MenuMarker"); });
    }

    // A main menu whose only scale element is `menuElement`.
    void EnterMenu() {
        engine.BeginBuild();
        engine::GameObject& canvas = Canvas();
        menuElement = &Panel("MenuElement", canvas);
        auto* main = canvas.AddComponent<MainController>();
        main->scaleElements = {menuElement};
        engine.EndBuild();
        Seconds(2 * kAnimation);  // the cover fades out, then the element grows in
    }
    // A play screen with its option and clear buttons and no level to load.
    void EnterPlay() {
        engine.BeginBuild();
        engine::GameObject& canvas = Canvas();
        engine::GameObject* slot =
            button_factory::MakeSlideContainer("OptionGroup", canvas, 0.1f, 40);
        playOption = button_factory::MakeButton<OptionButton>("OptionButton", *slot,
                                                              button_factory::OptionLook());
        button_factory::MakeButton<ClearButton>("ClearButton", canvas, button_factory::ClearLook());
        play = canvas.AddComponent<PlayController>();
        engine.EndBuild();
        cover->Hide(true, nullptr);
        play->ShowElements();
        Seconds(kAnimation);
    }

    void Open() {
        options->Show();
        Seconds(kAnimation);
    }
    engine::GameObject& Named(const std::string& path) const {
        engine::GameObject* obj = options->gameObject().FindPath(path);
        EXPECT_NE(obj, nullptr) << path;
        return *obj;
    }
    // The object of that name anywhere in the window: rows hold their own parts.
    engine::GameObject& InWindow(const std::string& name) const {
        engine::GameObject* found = FindBelow(Named("OptionWindow"), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static engine::GameObject* FindBelow(const engine::GameObject& parent,
                                         const std::string& name) {
        for (const auto& child : parent.children()) {
            if (child->name() == name) {
                return child.get();
            }
            if (engine::GameObject* deeper = FindBelow(*child, name)) {
                return deeper;
            }
        }
        return nullptr;
    }
    // A control on another page is reached as a player reaches it: the pages turn first.
    void TapInWindow(const std::string& name) {
        TurnTo(name);
        TapCentreOf(InWindow(name));
    }
    void TurnTo(const std::string& name) {
        PagedWindow* pages = options->Pages();
        for (int turn = 0;
             pages != nullptr && turn < pages->PageCount() && !InWindow(name).activeInHierarchy();
             ++turn) {
            TapCentreOf(InWindow("OptionsPageNextButton"));
            Seconds(kAnimation);
        }
    }
    engine::GameObject& DoubleButton(const std::string& name) const {
        engine::GameObject* obj =
            messages->gameObject().FindPath("Contents/MessageWindow_Double/" + name);
        EXPECT_NE(obj, nullptr) << name;
        return *obj;
    }
    float WindowScale() const { return options->Window()->Rect()->localScale().x; }
    bool PlayOptionHidden() const { return playOption->Rect()->anchoredPosition().y < -1; }

    GameManager* game = nullptr;
    TransitionManager* cover = nullptr;
    OverlayController* overlay = nullptr;
    OptionController* options = nullptr;
    MessageController* messages = nullptr;
    engine::GameObject* menuElement = nullptr;
    PlayController* play = nullptr;
    OptionButton* playOption = nullptr;
};
