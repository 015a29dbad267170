// Registers the game: its settings, its three scenes and its automation state. The splash
// scene is the first scene; the menu and the play screen are loaded by name
// (core/level/scene_names.h).
#include "app/game_registry.h"

#include <nlohmann/json.hpp>

#include "core/grid/grid_automation.h"
#include "core/level/scene_names.h"
#include "engine/automation.h"
#include "engine/resources.h"
#include "flow/flow_automation.h"
#include "flow/game_settings.h"
#include "flow/play_automation.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "scenes/main_scene.h"
#include "scenes/play_scene.h"
#include "scenes/splash_scene.h"
#include "services/ads_automation.h"
#include "services/gameservice/game_service_manager.h"
#include "services/promo/banner_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/option_manager.h"
#include "ui/ui_automation.h"

namespace app {

// Reads the settings, then hands the engine the scene builders and automation hooks; no scene is
// loaded here. The caller loads the returned one once everything is registered.
std::string RegisterGame(engine::Engine& engine, const GameOptions& options) {
    // Without an override the path is built from ContentRoot, so the content root must be set
    // before this call, as Run in main.cpp does.
    const GameSettings settings = GameSettings::Load(
        options.settingsFile ? *options.settingsFile
                             : engine::Resources::ContentRoot() / "settings.json");

    // The settings are captured by value: the builder runs after this function has returned, when
    // the local is gone.
    engine.RegisterScene(scene_names::kSplash, [settings] { scenes::BuildSplashScene(settings); });
    engine.RegisterScene(scene_names::kMain, [] { scenes::BuildMainScene(); });
    engine.RegisterScene(scene_names::kPlay, [] { scenes::BuildPlayScene(); });

    // State names become top-level keys of the script driver's state answer. A name equal to one
    // of its own fields, such as "frame" or "camera", would replace that field.
    AddFlowAutomationState(engine.AutomationHooks());
    AddPlayAutomationState(engine.AutomationHooks());
    engine.AutomationHooks().AddState("options", &OptionManager::AutomationState);
    engine.AutomationHooks().AddState(
        "language", [] { return nlohmann::ordered_json(Localization::Language()); });
    engine.AutomationHooks().AddCommand("option", &OptionManager::AutomationCommand);
    RegisterGridAutomation(engine.AutomationHooks());
    AddUiAutomationState(engine.AutomationHooks());
    AddBoardAutomationState(engine.AutomationHooks());
    engine.AutomationHooks().AddState("audio", &AudioManager::AutomationState);
    // The instance is looked up at each settle and not captured, so the hook can be registered
    // before an audio manager exists and does nothing while there is none.
    engine.AutomationHooks().AddSettle([] {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->SettlePendingClips();
        }
    });
    engine.AutomationHooks().AddState("haptics", &HapticManager::AutomationState);
    engine.AutomationHooks().AddState("tutorial", &TutorialController::AutomationState);
    engine.AutomationHooks().AddState("promo", &BannerController::AutomationState);
    engine.AutomationHooks().AddState("gameService", &GameServiceManager::AutomationState);
    AddAdsAutomationState(engine.AutomationHooks());
    return scene_names::kSplash;
}

}  // namespace app
