// PlayController: finding and wiring the play screen's widgets, the touch gate and the
// look-ups the other parts share.
#include "flow/play_controller.h"

#include "core/board/board_base.h"
#include "core/board/spawn_group.h"
#include "core/grid/grid_controller.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "flow/level_manager.h"
#include "flow/level_navigator.h"
#include "flow/level_select.h"
#include "flow/screen_cover.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "services/ad_manager.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/share_button.h"
#include "ui/option_controller.h"
#include "ui/windows/action_panel.h"
#include "ui/windows/message_controller.h"

// Every listener and callback is bound to the controller: a scene change may destroy it while
// a fade, a message box or the share sheet is still pending.
void PlayController::Awake() {
    // The cover goes up before any widget is touched, so the setup below is not seen.
    ShowCover(*this, true, nullptr);
    currentBoard.Reset();

    levelNavigation = GetComponentInChildren<LevelNavigator>(true);
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Initialize();
        nav->OnPrevPressed.Add(this, [](PlayController& p) { p.DoPrevLevel(); });
        nav->OnNextPressed.Add(this, [](PlayController& p) { p.DoNextLevel(); });
    }
    optionButton = GetComponentInChildren<OptionButton>(true);
    if (OptionButton* option = optionButton.Get()) {
        option->AddListner(engine::Bound(this, [](PlayController& p) { p.ShowOption(); }));
        option->Initialize();
    }
    hintButton = GetComponentInChildren<HintButton>(true);
    if (HintButton* hint = hintButton.Get()) {
        hint->AddListner(engine::Bound(this, [](PlayController& p) { p.ShowHint(); }));
        hint->Initialize();
    }
    shareButton = GetComponentInChildren<ShareButton>(true);
    if (ShareButton* share = shareButton.Get()) {
        share->AddListner(engine::Bound(this, [](PlayController& p) { p.ShareGame(); }));
        share->Initialize();
    }
    clearButton = GetComponentInChildren<ClearButton>(true);
    if (ClearButton* clear = clearButton.Get()) {
        clear->AddListner(engine::Bound(this, [](PlayController& p) {
            // The button can be pressed before the board is solved; such a press does nothing.
            if (p.IsCleared()) {
                p.DoNextLevel();
            }
        }));
        clear->Initialize();
    } else {
        // The other widgets may be absent without a word, but a missing clear button is logged as
        // an error. Setup still goes on.
        engine::Debug::LogError("PlayController:: The play screen has no clear button.");
    }

    JoinMoveButtons();
    // A group that is already set is kept; the children are searched only when there is none.
    if (!spawnPointGroup) {
        spawnPointGroup = GetComponentInChildren<SpawnGroup>(true);
    }
    if (SpawnGroup* spawn = spawnPointGroup.Get()) {
        spawn->Initialize();
    }
    if (GridController* grid = GridController::Instance()) {
        // The grid outlives scene loads and the main menu switches it off, so it has to be
        // switched on again here.
        grid->gameObject().SetActive(true);
    }
    JoinTutorial();
    HideElements(true);
}

void PlayController::OnEnable() {
    // Returns true whatever ShowOption does, so the back press counts as handled by this screen.
    back.Set(engine::back_priority::kScreen, [this] {
        ShowOption();
        return true;
    });
    AdManager* ads = AdManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // Remembers the manager that was joined, so that OnDisable removes the token from that same
    // object and not from whatever Instance() gives by then. Without an ad manager nothing is
    // joined and `joinedAds` stays empty.
    joinedAds = ads;
    chargeHintToken =
        ads->OnChargeHintEarned.Add(this, [](PlayController& p) { p.ChargeHintDone(); });
}

void PlayController::OnDisable() {
    back.Reset();
    // The weak reference gives null if the manager was destroyed first, and there is then nothing
    // to remove.
    if (AdManager* ads = joinedAds.Get()) {
        ads->OnChargeHintEarned.Remove(chargeHintToken);
    }
    joinedAds.Reset();
}

void PlayController::Start() {
    // Only the running game has the level manager; a scene without it plays what it holds.
    if (LevelManager* levels = LevelManager::Instance()) {
        // Loading waits for Start because Awake must first have wired the buttons and prepared the
        // spawn group.
        LoadLevel(levels->SelectedLevel());
    }
}

// The gate for play input: a solved board or any one open window closes it. It is worked out
// afresh on each call, so closing a window opens it again with nothing to reset.
bool PlayController::IsAllowTouch() const {
    // Tested in this order; each window is skipped while it does not exist.
    if (isCleared) {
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
    // The level select covers the board: the keys that play it wait until it closes.
    if (const LevelSelect* select = LevelSelect::Instance(); select && select->IsOpen()) {
        return false;
    }
    return true;
}

int32_t PlayController::SelectedLevel() const {
    const LevelManager* levels = LevelManager::Instance();
    // Levels count from 1, so 0 can stand for having no level manager.
    return levels != nullptr ? levels->SelectedLevel() : 0;
}

// Gives null when the screen has no spawn group, so callers must check the result.
SpawnPoint* PlayController::GetRandomSpawnPoint() {
    SpawnGroup* spawn = spawnPointGroup.Get();
    return spawn != nullptr ? spawn->GetRandomPoint() : nullptr;
}

LevelNavigator* PlayController::Navigator() const {
    return levelNavigation.Get();
}
OptionButton* PlayController::GetOptionButton() const {
    return optionButton.Get();
}
HintButton* PlayController::GetHintButton() const {
    return hintButton.Get();
}
ShareButton* PlayController::GetShareButton() const {
    return shareButton.Get();
}
ClearButton* PlayController::GetClearButton() const {
    return clearButton.Get();
}

// Prefers the board this controller holds and otherwise searches for one, which covers a scene
// that brings its own board. The found board is not stored, so calls go on searching until
// `currentBoard` is set. The result may be null.
BoardBase* PlayController::CurrentBoard() const {
    if (BoardBase* board = currentBoard.Get()) {
        return board;
    }
    return engine::FindObjectOfType<BoardBase>();
}

// `title` and `comment` are localization keys, not texts to show; they are looked up here in the
// current language. Without a message window nothing appears and `button1` is dropped uncalled, so
// no caller may count on it running.
void PlayController::Message(MessageType type, const char* title, const char* comment,
                             std::function<void()> button1) {
    if (MessageController* messages = MessageController::Instance()) {
        messages->ShowMessage(type, Localization::Get(title), Localization::Get(comment),
                              std::move(button1));
    }
}
