// GameManager: settings, the touch gate and the initialisation line.
#include "flow/game_manager.h"

#include <string_view>

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/scene_manager.h"
#include "flow/game_settings.h"
#include "flow/play_controller.h"
#include "platform/localization/localization.h"
#include "ui/option_controller.h"
#include "ui/windows/action_panel.h"
#include "ui/windows/message_controller.h"

void GameManager::Configure(const GameSettings& settings) {
    gameTitle = settings.GetString("GameTitle", kDefaultGameTitle);
    appStore = settings.GetString("AppStore", kDefaultAppStore);
    appStoreLink = settings.GetString("AppStoreLink", kDefaultAppStoreLink);
}

void GameManager::Initialize() {
    engine::Debug::Log("Initialize GameManager...");
}

void GameManager::Update() {
    if (toldCannotSave || !engine::PlayerPrefs::SavingFailed()) {
        return;
    }
    // On the menu, once the message boxes are ready and none is showing.
    MessageController* messages = MessageController::Instance();
    if (messages == nullptr || messages->Windows().empty() || messages->IsOpened() ||
        std::string_view(engine::SceneManager::ActiveSceneName()) != PlayController::kMainScene) {
        return;
    }
    toldCannotSave = true;
    messages->ShowMessage(MessageType::Single, Localization::Get("Title_Info"),
                          Localization::Get("Comment_CannotSave"));
}

bool GameManager::IsAllowTouch() const {
    // Tested in this order; each condition is skipped while its object does not exist.
    if (const PlayController* play = PlayController::Instance(); play && play->IsCleared()) {
        return false;
    }
    if (const OptionController* options = OptionController::Instance();
        options && options->IsOpened()) {
        return false;
    }
    if (const MessageController* messages = MessageController::Instance();
        messages && messages->IsOpened()) {
        return false;
    }
    if (const ActionPanel* panel = ActionPanel::Instance(); panel && panel->IsOpened()) {
        return false;
    }
    return true;
}
