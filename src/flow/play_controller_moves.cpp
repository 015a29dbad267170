// PlayController's moves: undo and restart, the board stored at every change and put back when
// its level opens again, and the record of a solve.
#include <algorithm>
#include <string>

#include "core/board/board_base.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "flow/board_play.h"
#include "flow/board_store.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/play_controller.h"
#include "platform/localization/localization.h"
#include "ui/audio/audio_manager.h"
#include "ui/buttons/row_button.h"
#include "ui/toast.h"

// Carries a board's progress from one opening to the next. JoinBoard sets boardLevel and
// boardDigest, listens for placements and puts a stored board back; from then on each placed
// signal runs StoreBoard and RefreshMoveLooks. StoreBoard files its snapshot under those two
// fields, so JoinBoard has to run before anything can be stored. StoreKey picks the slot, and an
// empty key switches storing off throughout. Undo and Restart write nothing themselves and leave
// that to the board's signal, while RecordSolve empties the slot once the level is solved.
void PlayController::JoinMoveButtons() {
    undoButton = GetComponentInChildren<UndoButton>(true);
    if (UndoButton* undo = undoButton.Get()) {
        undo->AddListner(engine::Bound(this, [](PlayController& p) { p.Undo(); }));
        undo->Initialize();
    }
    restartButton = GetComponentInChildren<RestartButton>(true);
    if (RestartButton* restart = restartButton.Get()) {
        restart->AddListner(engine::Bound(this, [](PlayController& p) { p.AskRestart(); }));
        restart->Initialize();
    }
}

UndoButton* PlayController::GetUndoButton() const {
    return undoButton.Get();
}
RestartButton* PlayController::GetRestartButton() const {
    return restartButton.Get();
}

// Either key goes through the same Undo as the button, which checks the touch gate itself.
void PlayController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) ||
        engine::Input::GetKeyDown(engine::KeyCode::Undo)) {
        Undo();
    }
}

// Gives 0 when a manager is missing or the selected game type has no chapter row. StoreKey reads
// that 0 as having no slot.
int32_t PlayController::SelectedChapter() const {
    const GameManager* game = GameManager::Instance();
    const LevelManager* levels = LevelManager::Instance();
    if (game == nullptr || levels == nullptr) {
        return 0;
    }
    const ChapterInfo* row = FindChapter(levels->chapters, game->SelectedGameType());
    return row != nullptr ? row->number : 0;
}

// A made board is asked about first, so a daily or endless board never lands in the slot of the
// chapter that happens to be selected. The result can be empty, and callers test for that before
// they touch BoardStore.
std::string PlayController::StoreKey() const {
    if (const BoardPlay* made = BoardPlay::Instance(); made != nullptr && made->PlaysMadeBoard()) {
        return made->CurrentSource() == BoardPlay::Source::Daily ? BoardPlay::kDailyBoardKey
                                                                 : BoardPlay::kEndlessBoardKey;
    }
    const int32_t chapter = SelectedChapter();
    return chapter != 0 ? BoardStore::KeyOf(chapter) : std::string();
}

void PlayController::JoinBoard(BoardBase& board, const LevelData& data, int32_t level) {
    // Both fields are set before the listener is added and before the early return for an empty
    // key, because StoreBoard and HasStoredBoard read them later.
    boardLevel = level;
    boardDigest = LevelDigest(data);
    board.OnPlaced.Add(this, [](PlayController& p) {
        p.StoreBoard();
        p.RefreshMoveLooks();
    });
    const std::string key = StoreKey();
    if (key.empty()) {
        return;
    }
    // Two routes set this: Take through the pointer, and a failed restore below. Both end in the
    // same notice to the player.
    bool dropped = false;
    const std::optional<StoredBoard> stored = BoardStore::Take(key, level, boardDigest, &dropped);
    // The restore runs inside the condition, so the second branch is reached only when a stored
    // board exists and its groups went back in place.
    if (stored && !board.RestorePlaces(stored->groups, stored->moves)) {
        engine::Debug::LogWarning("PlayController:: The stored board of level " +
                                  std::to_string(level) + " does not fit it; it is dropped.");
        BoardStore::Forget(key, level);
        dropped = true;
    } else if (stored) {
        // The hints it showed come back without costing another.
        const int32_t hints = std::min<int32_t>(stored->hints, board.TileGroups.size());
        // Hints count from 1 and stop at the number of groups: 3 stored hints on a board with 2
        // groups show hints 1 and 2.
        for (int32_t i = 1; i <= hints; ++i) {
            board.ShowHint(i);
        }
        // The next hint on offer is currentHintIndex + 1, so after two restored hints the button
        // asks about the third.
        currentHintIndex = hints;
    }
    if (dropped) {
        if (Toast* toast = Toast::Instance()) {
            toast->Show(Localization::Get("Notice_BoardChanged"));
        }
    }
}

// Writes a whole snapshot each time rather than the latest move, so one read is enough to rebuild
// the board.
void PlayController::StoreBoard() {
    const BoardBase* board = CurrentBoard();
    const std::string key = StoreKey();
    // A solved level keeps nothing to go on from; its forgetting is the clear's.
    if (board == nullptr || key.empty() || isCleared || boardLevel == 0) {
        return;
    }
    StoredBoard stored;
    stored.level = boardLevel;
    stored.digest = boardDigest;
    stored.hints = currentHintIndex;
    stored.moves = board->MoveCount();
    stored.groups = board->Places();
    // Hints alone are worth keeping: no groups with one hint shown is still written, while no
    // groups and no hints empties the slot.
    if (stored.groups.empty() && stored.hints == 0) {
        BoardStore::Forget(key, boardLevel);  // the level's start is no board to keep
        return;
    }
    BoardStore::Write(key, stored);
}

void PlayController::Undo() {
    BoardBase* board = CurrentBoard();
    // The order matters: the board's Undo runs only once the board exists and touches are allowed.
    // When it returns false nothing was taken back, and the sound is skipped.
    if (board == nullptr || !IsAllowTouch() || !board->Undo()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAudio(AudioSourceType::Pick, 0);
    }
}

// With 0 or 1 moves the board restarts at once; from 2 moves on, Restart runs only from the
// message's callback.
void PlayController::AskRestart() {
    const BoardBase* board = CurrentBoard();
    if (board == nullptr || !IsAllowTouch()) {
        return;
    }
    // One move is quickly made again; more than that is worth a question.
    if (board->MoveCount() > 1) {
        Message(MessageType::Double, "Title_Restart", "Comment_Restart",
                engine::Bound(this, [](PlayController& p) { p.Restart(); }));
        return;
    }
    Restart();
}

void PlayController::Restart() {
    // The board is looked up again and isCleared tested here because the player's answer can come
    // well after the question was put.
    BoardBase* board = CurrentBoard();
    if (board == nullptr || isCleared) {
        return;
    }
    // The board's change forgets the stored board, or keeps only the hints shown.
    board->Restart();
}

int32_t PlayController::UndoDepth() const {
    const BoardBase* board = CurrentBoard();
    return board != nullptr ? static_cast<int32_t>(board->UndoDepth()) : 0;
}

bool PlayController::HasStoredBoard() const {
    const std::string key = StoreKey();
    return !key.empty() && boardLevel != 0 && BoardStore::Peek(key, boardLevel).has_value();
}

// The two looks follow different counts, the undo depth and the move count, so one button can look
// active while the other doesn't. Without a board both look inactive.
void PlayController::RefreshMoveLooks() {
    const BoardBase* board = CurrentBoard();
    if (UndoButton* undo = undoButton.Get()) {
        undo->SetLooksActive(board != nullptr && board->UndoDepth() > 0);
    }
    if (RestartButton* restart = restartButton.Get()) {
        restart->SetLooksActive(board != nullptr && board->MoveCount() > 0);
    }
}

void PlayController::RecordSolve(bool usedHint, int32_t moves) {
    const std::string key = StoreKey();
    if (key.empty()) {
        return;
    }
    // The slot is emptied for chapter and made boards alike, before the test that keeps made
    // boards out of the level records.
    BoardStore::Forget(key, boardLevel);
    // A made board's solve is its day's or its run's, never a chapter level's record.
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr && !PlaysMadeBoard()) {
        levels->RecordSolve(SelectedChapter(), SelectedLevel(), usedHint, moves);
    }
}
