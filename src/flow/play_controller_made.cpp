// PlayController on the boards the generator makes (a day's board, the endless run's): they load
// behind the same cover and play through the same path as a level, with hints, the reward box
// and the between-levels ad rule, but never touch a chapter's progress.
#include <string>

#include "core/board/board_base.h"
#include "core/level/gen/utc_date.h"
#include "core/level/scene_names.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "flow/board_generator.h"
#include "flow/board_play.h"
#include "flow/play_controller.h"
#include "flow/screen_cover.h"
#include "flow/tutorial_controller.h"
#include "services/ad_manager.h"
#include "ui/buttons/clear_button.h"

bool PlayController::PlaysMadeBoard() const {
    const BoardPlay* made = BoardPlay::Instance();
    return made != nullptr && made->PlaysMadeBoard();
}

bool PlayController::ShowsArrows() const {
    const BoardPlay* made = BoardPlay::Instance();
    return made == nullptr || made->CurrentSource() != BoardPlay::Source::Endless;
}

int32_t PlayController::AdLevel() const {
    return PlaysMadeBoard() ? AdManager::kFreeLevels + 1 : SelectedLevel();
}

void PlayController::CoverMadeBoard() {
    const BoardPlay* made = BoardPlay::Instance();
    BoardGenerator* generator = BoardGenerator::Instance();
    const std::optional<BoardRequest> request = made ? made->Request() : std::nullopt;
    if (generator == nullptr || !request) {
        AbandonLoad(0, "no board generator");
        return;
    }
    if (generator->Board(*request) != nullptr) {
        BuildMadeBoard(*request);
        return;
    }
    awaitedBoard = request->Name();
    // Made ahead while the last board was played: let that job finish.
    const bool inMaking = generator->CurrentPhase() == BoardGenerator::Phase::Working &&
                          generator->RequestName() == awaitedBoard;
    if (boardReadyToken == 0) {
        boardReadyToken = generator->OnBoardReady.Add(
            this, [](PlayController& p, const std::string& name) { p.OnMadeBoardReady(name); });
        boardFailedToken = generator->OnBoardFailed.Add(
            this, [](PlayController& p, const std::string& name) { p.OnMadeBoardFailed(name); });
    }
    if (!inMaking) {
        generator->Request(*request, this);
    }
}

void PlayController::OnMadeBoardReady(const std::string& name) {
    if (awaitedBoard.empty() || name != awaitedBoard) {
        return;  // a board made ahead, or one no longer wanted
    }
    awaitedBoard.clear();
    const BoardPlay* made = BoardPlay::Instance();
    if (const std::optional<BoardRequest> request = made ? made->Request() : std::nullopt) {
        BuildMadeBoard(*request);
    }
}

void PlayController::OnMadeBoardFailed(const std::string& name) {
    if (name != awaitedBoard) {
        return;
    }
    awaitedBoard.clear();
    AbandonLoad(0, "no board could be made");
}

void PlayController::BuildMadeBoard(const BoardRequest& request) {
    BoardGenerator* generator = BoardGenerator::Instance();
    const LevelData* data = generator ? generator->Board(request) : nullptr;
    if (data == nullptr) {
        AbandonLoad(0, "the made board went");
        return;
    }
    // Copied: the generator's board lives only until its next request, made below.
    const LevelData board = *data;
    ResetPrevData();
    BoardBase* built = CreateBoard(board);
    if (built == nullptr) {
        AbandonLoad(0, "no board could be built");
        return;
    }
    currentBoard = built;
    // Stored as a level numbered by its day or its step, so undo, restart and resume work as
    // on a chapter's level.
    JoinBoard(*built, board,
              request.kind == BoardRequest::Kind::Daily
                  ? static_cast<int32_t>(DayNumber(request.date))
                  : request.step + 1);
    engine::Debug::Log("PlayController:: Playing the " + request.Name() + " board.");
    HideCover(*this, false, engine::Bound(this, [](PlayController& p) {
        if (TutorialController* tutorial = TutorialController::Instance()) {
            tutorial->UpdateTutorials(TutorialType::None);
        }
        p.isCleared = false;
        p.ShowElements();
    }));
    OnUpdateLevel.Invoke(request.kind == BoardRequest::Kind::Daily ? request.date.day
                                                                   : request.step + 1);
    // The run's next board is made while this one is played.
    if (request.kind == BoardRequest::Kind::Endless) {
        generator->Request(BoardRequest::Endless(request.seed, request.step + 1), this);
    }
}

void PlayController::StepMadeBoard(int32_t delta) {
    BoardPlay* made = BoardPlay::Instance();
    if (made == nullptr) {
        return;
    }
    if (made->CurrentSource() == BoardPlay::Source::Daily && !made->MoveDay(delta)) {
        // Past today or the calendar's start: the menu, where the calendar is.
        if (IsCleared() && delta > 0) {
            HideElements(false);
            ShowCover(*this, false, [] { engine::SceneManager::LoadScene(scene_names::kMain); });
        }
        return;
    }
    if (made->CurrentSource() == BoardPlay::Source::Endless && delta < 0) {
        return;
    }
    ProcessLoadLevel(0);
}
