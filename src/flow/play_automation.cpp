// Play automation state: read through the controllers' Instance() on every answer.
#include "flow/play_automation.h"

#include <nlohmann/json.hpp>

#include "core/board/board_automation.h"
#include "core/board/board_base.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "flow/play_controller.h"

using nlohmann::ordered_json;

void AddPlayAutomationState(engine::Automation& automation) {
    // The controller is looked up inside the callback and no pointer is captured, so the key can
    // be registered before the play scene loads and stays usable after it is gone.
    automation.AddState("isCleared", [] {
        const PlayController* play = PlayController::Instance();
        return play ? ordered_json(play->IsCleared()) : ordered_json(nullptr);
    });
    automation.AddState("allowTouch", [] {
        const PlayController* play = PlayController::Instance();
        return play ? ordered_json(play->IsAllowTouch()) : ordered_json(nullptr);
    });
    automation.AddState("moves", [] {
        const PlayController* play = PlayController::Instance();
        // Null stands for two cases here, no play controller and no board yet; the undo depth and
        // the stored board come from the controller, the move count from the board.
        const BoardBase* board = play != nullptr ? play->CurrentBoard() : nullptr;
        if (board == nullptr) {
            return ordered_json(nullptr);
        }
        return ordered_json{{"count", board->MoveCount()},
                            {"undoDepth", play->UndoDepth()},
                            {"storedBoard", play->HasStoredBoard()}};
    });
}

ordered_json BoardAutomationState() {
    // Only the play scene has a play controller.
    if (PlayController::Instance() == nullptr) {
        return nullptr;
    }
    const BoardBase* board = engine::FindObjectOfType<BoardBase>();
    if (board == nullptr) {
        return nullptr;
    }
    // Calls the overload that takes a board, so this is not a recursion.
    return BoardAutomationState(*board);
}

void AddBoardAutomationState(engine::Automation& automation) {
    automation.AddState("board", [] { return BoardAutomationState(); });
}
