// PlayController's level load: the cover fades in, the old board goes, the new one is built
// under the cover, and the cover fades out before the level takes touches.
#include <string>

#include "core/board/board_base.h"
#include "core/board/spawn_group.h"
#include "core/grid/grid_controller.h"
#include "core/level/scene_names.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/play_controller.h"
#include "flow/screen_cover.h"
#include "flow/tutorial_controller.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/share_button.h"

void PlayController::LoadLevel(int32_t level) {
    isCleared = true;
    currentHintIndex = 0;
    ShowCover(*this, false,
              engine::Bound(this, [level](PlayController& p) { p.OnCovered(level); }));
}

void PlayController::OnCovered(int32_t level) {
    if (PlaysMadeBoard()) {
        CoverMadeBoard();
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    const GameManager* game = GameManager::Instance();
    if (levels == nullptr || game == nullptr) {
        AbandonLoad(level, "no level manager");
        return;
    }
    const std::optional<LevelData> data = levels->GetLevelJsonData(game->SelectedGameType(), level);
    if (!data) {
        AbandonLoad(level, "no readable level file");
        return;
    }
    ResetPrevData();
    // The tutorial's pages lie over the lower spawn row; its levels start every group above.
    SpawnGroup* spawn = spawnPointGroup.Get();
    if (spawn != nullptr && TutorialController::Instance() != nullptr &&
        TutorialController::TypeOfLevel(level) != TutorialType::None) {
        spawn->ReserveRow(VerticalDirection::Bottom);
    }
    BoardBase* board = CreateBoard(*data);
    if (board == nullptr) {
        AbandonLoad(level, "no board could be built");
        return;
    }
    currentBoard = board;
    JoinBoard(*board, *data, level);
    HideCover(*this, false, engine::Bound(this, [level](PlayController& p) { p.OnShown(level); }));
    OnUpdateLevel.Invoke(level);
}

void PlayController::OnShown(int32_t level) {
    lastShownLevel = level;
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->UpdateTutorials(TutorialController::TypeOfLevel(level));
    }
    isCleared = false;
    ShowElements();
}

void PlayController::AbandonLoad(int32_t level, const char* why) {
    engine::Debug::LogWarning("PlayController:: Level " + std::to_string(level) +
                              " cannot be played (" + why + "); back to the main menu.");
    // A selection left on the broken level would send every later start back here: go back
    // to the level shown before it.
    if (LevelManager* levels = LevelManager::Instance();
        levels != nullptr && lastShownLevel > 0 && levels->SelectedLevel() == level) {
        levels->SetSelectedLevel(lastShownLevel);
    }
    // The message boxes outlive the scene; the menu's fade uncovers this one.
    Message(MessageType::Single, "Title_Info", "Comment_LevelUnplayable");
    // The cover is opaque: the menu builds under it and fades it out itself.
    engine::SceneManager::LoadScene(scene_names::kMain);
}

void PlayController::ProcessLoadLevel(int32_t level) {
    if (LevelManager* levels = LevelManager::Instance(); levels != nullptr && !PlaysMadeBoard()) {
        levels->SetSelectedLevel(level);
    }
    // A level left during its celebration must not show its clear button on the next one,
    // but its between-levels count and ad still happen, now.
    if (IsInvoking(kEndGameAdsTimer)) {
        CancelInvoke(kEndGameAdsTimer);
        ShowEndGameAds();
    }
    HideElements(false);
    if (ClearButton* clear = clearButton.Get()) {
        clear->Hide();
    }
    LoadLevel(level);
}

void PlayController::ResetPrevData() {
    if (BoardBase* board = CurrentBoard()) {
        board->ClearFingers();
        engine::Destroy(&board->gameObject());
    }
    currentBoard.Reset();
    currentHintIndex = 0;
    // A clear zoom still running would skew the next board's framing.
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::tween::Kill(*cam);
    }
    if (SpawnGroup* spawn = spawnPointGroup.Get()) {
        spawn->Reset();
    }
    if (ShareButton* share = shareButton.Get()) {
        share->ToggleEnable(false);
    }
    if (GridController* grid = GridController::Instance()) {
        grid->ResetGrids();
    }
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->Hide(true);
    }
}

BoardBase* PlayController::CreateBoard(const LevelData& data) {
    BoardBase* board = boardTemplate ? boardTemplate() : nullptr;
    if (board == nullptr) {
        return nullptr;
    }
    engine::GameObject& obj = board->gameObject();
    obj.SetName("Board_" + std::to_string(data.c) + "_" + std::to_string(data.l));
    if (!board->CreateTiles(data)) {
        board->ClearFingers();
        engine::Destroy(&obj);
        return nullptr;
    }
    obj.SetParent(gameObject().parent(), /*worldPositionStays=*/false);
    return board;
}
