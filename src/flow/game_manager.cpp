// GameManager: settings, the cannot-save notice and the initialisation line.
#include "flow/game_manager.h"

#include <string_view>

#include "core/level/scene_names.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/scene_manager.h"
#include "flow/game_settings.h"
#include "platform/localization/localization.h"
#include "ui/windows/message_controller.h"

void GameManager::Configure(const GameSettings& settings) {
    gameTitle = settings.GetString("GameTitle", kDefaultGameTitle);
    appStore = settings.GetString("AppStore", kDefaultAppStore);
    appStoreLink = settings.GetString("AppStoreLink", kDefaultAppStoreLink);
}

void GameManager::Initialize() {
    engine::Debug::Log("Initialize GameManager...");
}

namespace {

using Notice = engine::PlayerPrefs::OpenNotice;

// What the store found at launch, and what the player is told of it. Telling of a newer save
// also says that nothing is saved, so it covers the cannot-save message.
struct NoticeText {
    Notice notice;
    const char* comment;
    bool coversCannotSave;
};
constexpr NoticeText kNoticeTexts[] = {
    {Notice::CannotSave, "Comment_CannotSave", true},
    {Notice::NewerVersion, "Comment_NewerSave", true},
    {Notice::ProgressReset, "Comment_ProgressReset", false},
};

}  // namespace

const char* GameManager::PendingStoreComment() {
    if (!toldNotice) {
        const Notice notice = engine::PlayerPrefs::Notice();
        for (const NoticeText& row : kNoticeTexts) {
            if (row.notice == notice) {
                toldNotice = true;
                toldCannotSave = toldCannotSave || row.coversCannotSave;
                return row.comment;
            }
        }
    }
    if (!toldCannotSave && engine::PlayerPrefs::SavingFailed()) {
        toldCannotSave = true;
        return "Comment_CannotSave";
    }
    return nullptr;
}

void GameManager::Update() {
    const bool news = (!toldNotice && engine::PlayerPrefs::Notice() != Notice::None) ||
                      (!toldCannotSave && engine::PlayerPrefs::SavingFailed());
    if (!news) {
        return;
    }
    // On the menu, once the message boxes are ready and none is showing.
    MessageController* messages = MessageController::Instance();
    if (messages == nullptr || messages->Windows().empty() || messages->IsOpened() ||
        std::string_view(engine::SceneManager::ActiveSceneName()) != scene_names::kMain) {
        return;
    }
    if (const char* comment = PendingStoreComment()) {
        messages->ShowMessage(MessageType::Single, Localization::Get("Title_Info"),
                              Localization::Get(comment));
    }
}
