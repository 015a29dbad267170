// MainController: the menu's entry and exit through the cover, and the widgets' scale tweens.
#include "flow/main_controller.h"

#include "ui/option_controller.h"

#include "core/grid/grid_controller.h"
#include "core/level/scene_names.h"
#include "engine/application.h"
#include "engine/event.h"
#include "engine/scene_manager.h"
#include "engine/tween/tweens.h"
#include "flow/board_play.h"
#include "flow/game_manager.h"
#include "flow/screen_cover.h"
#include "flow/title_group.h"
#include "platform/localization/localization.h"
#include "services/promo/banner_controller.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/start_button.h"
#include "ui/toast.h"
#include "ui/windows/message_controller.h"

namespace tw = engine::tween;

void MainController::Awake() {
    ShowCover(*this, true, nullptr);
    // Back on the menu nothing is in play: `state` and the next start begin from the chapters.
    if (BoardPlay* made = BoardPlay::Instance()) {
        made->ChooseChapters();
    }
    startButtons.clear();
    for (StartButton* button : gameObject().GetComponentsInChildren<StartButton>()) {
        // Each button reports its own game type through the signal, so one handler serves them
        // all.
        startButtons.emplace_back(button);
        button->OnStartGame.Add(this,
                                [](MainController& main, GameType type) { main.StartGame(type); });
    }
    optionButton = GetComponentInChildren<OptionButton>();
    if (OptionButton* option = optionButton.Get()) {
        option->Initialize();
        option->AddListner(engine::Bound(this, [](MainController& main) { main.ShowOption(); }));
    }
    title = GetComponentInChildren<TitleGroup>();
    if (TitleGroup* group = title.Get()) {
        group->Initialize();
    }
    // Collapses the widgets at once, while the cover still hides them, so that ShowElements can
    // grow them from 0 after the cover has gone.
    HideElements(true);
}

void MainController::Start() {
    HideCover(*this, false, engine::Bound(this, [](MainController& main) {
        main.ShowTitle();
        main.ShowElements();
    }));
}

void MainController::ShowElements() {
    for (const auto& ref : scaleElements) {
        if (engine::GameObject* element = ref.Get()) {
            ShowElement(*element);
        }
    }
    if (BannerController* banner = BannerController::Instance()) {
        banner->Show();
    }
}

void MainController::HideElements(bool init) {
    for (const auto& ref : scaleElements) {
        if (engine::GameObject* element = ref.Get()) {
            HideElement(*element, init);
        }
    }
    if (BannerController* banner = BannerController::Instance()) {
        banner->Hide(init);
    }
    // The play screen switches the grid on again in its Awake. Leaving the menu does not touch the
    // grid, since `init` is false there.
    if (init) {
        if (GridController* grid = GridController::Instance()) {
            grid->gameObject().SetActive(false);
        }
    }
}

void MainController::StartGame(GameType mode) {
    // Drops a daily or endless choice first, so that the game type set next decides what is
    // played.
    if (BoardPlay* made = BoardPlay::Instance()) {
        made->ChooseChapters();
    }
    if (GameManager* game = GameManager::Instance()) {
        game->SetSelectedGameType(mode);
    }
    LoadPlay();
}

void MainController::StartDaily(int64_t day) {
    BoardPlay* made = BoardPlay::Instance();
    if (made == nullptr) {
        return;
    }
    // ChooseDaily both checks the day and selects it. On a refusal nothing has been collapsed or
    // covered yet, so the menu can simply stay after the notice.
    if (!made->ChooseDaily(day)) {
        if (Toast* toast = Toast::Instance()) {
            toast->Show(Localization::Get("Notice_DayNotOpen"));
        }
        return;
    }
    LoadPlay();
}

void MainController::StartEndless() {
    // Without a BoardPlay there is no run to choose, so the scene is not loaded either.
    if (BoardPlay* made = BoardPlay::Instance()) {
        made->ChooseEndless();
        LoadPlay();
    }
}

// The shared way out of the menu. The caller must have chosen what to play beforehand, because
// nothing is passed on from here.
void MainController::LoadPlay() {
    // The widgets shrink while the cover fades in, since neither call waits for the other.
    HideElements(false);
    ShowCover(*this, false, engine::Bound(this, [](MainController& main) {
        // The title keeps playing until the cover has finished, and is stopped just before the
        // scene load. It is looked up again here because it is held weakly and may have gone
        // during the fade.
        if (TitleGroup* group = main.title.Get()) {
            group->Stop();
        }
        engine::SceneManager::LoadScene(scene_names::kPlay);
    }));
}

void MainController::OnEnable() {
    back.Set(engine::back_priority::kScreen, [this] { return AskToLeave(); });
}

void MainController::OnDisable() {
    back.Reset();
}

bool MainController::AskToLeave() {
    MessageController* messages = MessageController::Instance();
    // Returns true only when the question was put up. Where quitting is not possible, or there is
    // no message window, the back press is reported as not handled.
    if (!engine::Application::canQuit() || messages == nullptr) {
        return false;  // a web page stays where it is
    }
    messages->ShowMessage(MessageType::Double, Localization::Get("Title_Quit"),
                          Localization::Get("Comment_Quit"), [] { engine::Application::Quit(); });
    return true;
}

void MainController::ShowOption() {
    if (OptionController* options = OptionController::Instance()) {
        options->Show();
    }
}

void MainController::ShowTitle() {
    if (TitleGroup* group = title.Get()) {
        group->Play();
    }
}

void MainController::ShowElement(engine::GameObject& element) {
    // A tween still running on this element would keep writing the scale against the new one.
    // Killing it leaves the scale where it stands, so a widget caught at 0.4 grows on from 0.4.
    tw::Kill(element.transform());
    tw::Scale(element.transform(), 1, kScaleSeconds).SetEase(tw::Ease::OutBack);
}

void MainController::HideElement(engine::GameObject& element, bool init) {
    tw::Kill(element.transform());
    // With `init` the duration is 0, so there is no shrinking to see; otherwise it takes
    // kScaleSeconds, the same time as growing.
    tw::Scale(element.transform(), 0, init ? 0.0f : kScaleSeconds).SetEase(tw::Ease::InBack);
}
