// Flow automation state: read through the managers' Instance() on every answer.
#include "flow/flow_automation.h"

#include <nlohmann/json.hpp>

#include "engine/automation.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/level_select.h"

using nlohmann::ordered_json;

namespace {

// One value per chapter, in the order of the manager's chapter table.
template <class Read>
ordered_json PerChapter(Read read) {
    const LevelManager* lm = LevelManager::Instance();
    if (lm == nullptr) {
        return nullptr;
    }
    ordered_json values = ordered_json::array();
    for (const ChapterInfo& chapter : lm->chapters) {
        values.push_back(read(*lm, chapter.number));
    }
    return values;
}

}  // namespace

void AddFlowAutomationState(engine::Automation& automation) {
    automation.AddState("chapter", [] {
        const GameManager* gm = GameManager::Instance();
        return gm ? ordered_json(ToString(gm->SelectedGameType())) : ordered_json(nullptr);
    });
    automation.AddState("selectedLevel", [] {
        return PerChapter([](const LevelManager& lm, int32_t c) { return lm.SelectedLevelOf(c); });
    });
    automation.AddState("savedLevel", [] {
        return PerChapter([](const LevelManager& lm, int32_t c) { return lm.SavedLevelOf(c); });
    });
    automation.AddState("levelSelect", [] {
        const LevelSelect* select = LevelSelect::Instance();
        if (select == nullptr || !select->IsOpen()) {
            return ordered_json{{"open", false}};
        }
        ordered_json shown = ordered_json::array();
        select->ForEachShown([&shown](const LevelCell& cell) {
            shown.push_back({{"level", cell.Level()}, {"mark", ToString(cell.Mark())}});
        });
        return ordered_json{{"open", true},
                            {"chapter", select->Chapter()},
                            {"scroll", select->Scroll()},
                            {"maxScroll", select->MaxScroll()},
                            {"next", select->Next()},
                            {"shown", shown}};
    });
    automation.AddState("hintCount", [] {
        const LevelManager* lm = LevelManager::Instance();
        return lm ? ordered_json(lm->HintCount()) : ordered_json(nullptr);
    });
}
