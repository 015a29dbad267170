// Flow automation state: read through the managers' Instance() on every answer.
#include "flow/flow_automation.h"

#include <nlohmann/json.hpp>

#include "engine/automation.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"

using nlohmann::ordered_json;

void AddFlowAutomationState(engine::Automation& automation) {
    automation.AddState("chapter", [] {
        const GameManager* gm = GameManager::Instance();
        return gm ? ordered_json(ToString(gm->SelectedGameType())) : ordered_json(nullptr);
    });
    automation.AddState("selectedLevel", [] {
        const LevelManager* lm = LevelManager::Instance();
        return lm ? ordered_json::array({lm->SelectedLevel_Ch1(), lm->SelectedLevel_Ch2()})
                  : ordered_json(nullptr);
    });
    automation.AddState("savedLevel", [] {
        const LevelManager* lm = LevelManager::Instance();
        return lm ? ordered_json::array({lm->SavedLevel_Ch1(), lm->SavedLevel_Ch2()})
                  : ordered_json(nullptr);
    });
    automation.AddState("hintCount", [] {
        const LevelManager* lm = LevelManager::Instance();
        return lm ? ordered_json(lm->HintCount()) : ordered_json(nullptr);
    });
}
