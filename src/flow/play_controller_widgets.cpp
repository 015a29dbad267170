// PlayController's widgets: showing and hiding the play screen's controls, their looks, the
// options window and sharing.
#include <string>

#include "core/board/board_base.h"
#include "core/level/level_navigation.h"
#include "core/level/text_places.h"
#include "engine/debug.h"
#include "flow/board_play.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/level_navigator.h"
#include "flow/play_controller.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "platform/share/share_sheet.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/row_button.h"
#include "ui/buttons/share_button.h"
#include "ui/option_controller.h"
#include "ui/toast.h"

// Brings the play screen's controls in and out and decides which of them look usable. ShowElements
// refreshes the looks before anything is shown, so no control appears with a stale state.
// RefreshControlLooks takes the arrows' state from the made board's days or from the chapter's
// place, then the hint's from the board, and ends with RefreshMoveLooks for undo and restart.
// Controls are reached through references or singletons that may be empty, and an empty one is
// skipped. Sharing stands apart: it builds a text, hands it to the share sheet and reports back
// through a callback.
void PlayController::ShowElements() {
    RefreshControlLooks();
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Show();
    }
    if (OptionButton* option = optionButton.Get()) {
        option->Show();
    }
    if (ShareButton* share = shareButton.Get()) {
        share->Show();
    }
    // After a clear only navigation, options and share come back. Hint, undo, restart and the
    // tutorial belong to a board still in play.
    if (!isCleared) {
        if (HintButton* hint = hintButton.Get()) {
            hint->Show();
        }
        if (UndoButton* undo = undoButton.Get()) {
            undo->Show();
        }
        if (RestartButton* restart = restartButton.Get()) {
            restart->Show();
        }
        if (TutorialController* tutorial = TutorialController::Instance()) {
            tutorial->Show();
        }
    }
}

// Hides everything whatever isCleared says, so controls that were up when the level was solved go
// away too.
void PlayController::HideElements(bool init) {
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Hide(init);
    }
    if (OptionButton* option = optionButton.Get()) {
        option->Hide(init);
    }
    if (HintButton* hint = hintButton.Get()) {
        // The hint button is the one control that is also told whether the level is cleared.
        hint->Hide(init, isCleared);
    }
    if (ShareButton* share = shareButton.Get()) {
        share->Hide(init);
    }
    if (UndoButton* undo = undoButton.Get()) {
        undo->Hide(init);
    }
    if (RestartButton* restart = restartButton.Get()) {
        restart->Hide(init);
    }
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->Hide(init);
    }
}

void PlayController::RefreshControlLooks() {
    // The endless run has no arrows at all (its board number stays): hidden by a slide they
    // would still take a tap.
    if (LevelNavigator* nav = levelNavigation.Get()) {
        // Set in both directions on every refresh, so arrows switched off for one kind of board
        // come back with the next that shows them. Either pointer may be null.
        for (CommonButton* arrow : {nav->prevButton.Get(), nav->nextButton.Get()}) {
            if (arrow != nullptr) {
                arrow->gameObject().SetActive(ShowsArrows());
            }
        }
    }
    // On a made board the arrows move by day, so chapter levels have no say: -1 asks about the day
    // before and 1 about the day after.
    if (const BoardPlay* made = BoardPlay::Instance(); made != nullptr && made->PlaysMadeBoard()) {
        if (LevelNavigator* nav = levelNavigation.Get()) {
            nav->SetLooks(made->CanMoveDay(-1), made->CanMoveDay(1));
        }
    } else if (LevelNavigator* nav = levelNavigation.Get()) {
        // Without the level manager nothing leads anywhere: both read as the level on screen.
        const LevelManager* levels = LevelManager::Instance();
        const level_navigation::ChapterPlace at =
            levels != nullptr ? levels->Place() : level_navigation::ChapterPlace{};
        // The chapter's end is somewhere new: its panel leads on.
        nav->SetLooks(level_navigation::PrevLevel(at) != at.selected,
                      level_navigation::NextLevel(at) != at.selected);
    }
    if (HintButton* hint = hintButton.Get()) {
        const BoardBase* board = CurrentBoard();
        // Asks about the hint after those already shown: with currentHintIndex at 2, whether hint
        // 3 exists. The answer goes stale when the index changes, so the looks need refreshing
        // then. A tutorial level turns the look off whatever the board says.
        hint->SetLooksActive(!LevelHasTutorial() && board != nullptr &&
                             board->IsAvailableHint(currentHintIndex + 1));
    }
    RefreshMoveLooks();
}

void PlayController::ShowOption() {
    if (OptionController* options = OptionController::Instance()) {
        options->Show();
    }
}

void PlayController::ShareGame() {
    const GameManager* game = GameManager::Instance();
    // Title and link fall back to the defaults separately from the level number, so sharing still
    // yields a full text without a game manager.
    const std::string title = game != nullptr ? game->GameTitle() : GameManager::kDefaultGameTitle;
    const std::string link =
        game != nullptr ? game->AppStoreLink() : GameManager::kDefaultAppStoreLink;
    ShareSheet sheet;
    // The callback captures nothing, neither the sheet nor this controller, so it doesn't depend
    // on either being alive when the result arrives.
    sheet.SetText(ShareText(Localization::Get("Comment_Share"), title, SelectedLevel(), link))
        .SetCallback([](ShareResult result, const std::string& target) {
            engine::Debug::Log("Vrel:: " + std::string(ShareResultName(result)) + " - " + target);
            // A copy to the clipboard shows nothing by itself: say it happened.
            if (result == ShareResult::Shared && target == ShareSheet::kClipboardTarget) {
                if (Toast* toast = Toast::Instance()) {
                    toast->Show(Localization::Get("Notice_Copied"));
                }
            }
        });
    sheet.Share();
}
