// LevelInfoText: the label's listener on the play controller's level event.
#include "flow/level_info_text.h"

#include <string>

#include "flow/play_controller.h"

void LevelInfoText::Awake() {
    infoText = GetComponent<engine::Text>();
}

void LevelInfoText::OnEnable() {
    PlayController* play = PlayController::Instance();
    if (!play) {
        return;
    }
    // Bound to the label, so a raise after it is gone does nothing.
    token = play->OnUpdateLevel.Add(
        this, [](LevelInfoText& label, int32_t level) { label.UpdateLevel(level); });
    joined = play;
}

void LevelInfoText::OnDisable() {
    if (PlayController* play = joined.Get()) {
        play->OnUpdateLevel.Remove(token);
    }
    joined.Reset();
    token = 0;
}

void LevelInfoText::UpdateLevel(int32_t level) {
    if (engine::Text* label = infoText.Get()) {
        label->text = std::to_string(level);
    }
}
