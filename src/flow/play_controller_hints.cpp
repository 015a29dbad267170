// PlayController's hints: the hint button's flow, the recharge reward, and the tutorial
// overlay's asks for the board's hints and fingers.
#include "core/board/board_base.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/play_controller.h"
#include "flow/tutorial_controller.h"
#include "services/ad_manager.h"

bool PlayController::LevelHasTutorial() const {
    if (PlaysMadeBoard()) {
        return false;
    }
    // The overlay's flag holds for the whole level, also after its pages were read; a screen
    // without the overlay goes by the level's tutorial type.
    if (const TutorialController* tutorial = TutorialController::Instance()) {
        return !tutorial->IsDisabled();
    }
    return TutorialController::TypeOfLevel(SelectedLevel()) != TutorialType::None;
}

void PlayController::JoinTutorial() {
    TutorialController* tutorial = TutorialController::Instance();
    if (tutorial == nullptr) {
        return;
    }
    tutorial->Initialize();
    tutorial->OnHintsAsked.Add(this, [](PlayController& p) {
        if (BoardBase* board = p.CurrentBoard()) {
            board->ShowAllHint();
        }
    });
    tutorial->OnFingersAsked.Add(this, [](PlayController& p) {
        if (BoardBase* board = p.CurrentBoard()) {
            board->CreateFingers();
        }
    });
}

void PlayController::ShowHint() {
    if (LevelHasTutorial()) {
        Message(MessageType::Single, "Title_UseItem", "Comment_NotAllowHintInTutorial");
        return;
    }
    const BoardBase* board = CurrentBoard();
    if (board == nullptr || !board->IsAvailableHint(currentHintIndex + 1)) {
        Message(MessageType::Single, "Title_UseItem", "Comment_NotEnoughHint");
        return;
    }
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || levels->HintCount() <= 0) {
        Message(MessageType::Double, "Title_Hint", "Comment_RechargeHint", [] {
            if (AdManager* ads = AdManager::Instance()) {
                ads->ShowRewardAd(AdManager::kChargeHintName);
            }
        });
        return;
    }
    Message(MessageType::Double, "Title_UseItem", "Comment_UseHint",
            engine::Bound(this, [](PlayController& p) { p.ProcessHint(); }));
}

void PlayController::ProcessHint() {
    BoardBase* board = CurrentBoard();
    if (board == nullptr) {
        return;
    }
    if (board->ShowHint(currentHintIndex + 1)) {
        ++currentHintIndex;
        if (LevelManager* levels = LevelManager::Instance()) {
            levels->SetHintCount(levels->HintCount() - 1);
        }
        StoreBoard();
        RefreshControlLooks();
    }
}

void PlayController::ChargeHintDone() {
    Message(MessageType::Single, "Title_Info", "Comment_RechargeHintDone",
            engine::Bound(this, [](PlayController& p) {
                // A refill sets the count; it does not add to it.
                if (LevelManager* levels = LevelManager::Instance()) {
                    levels->SetHintCount(GameManager::DefaultHintCount);
                }
                p.ProcessHint();
            }));
}
