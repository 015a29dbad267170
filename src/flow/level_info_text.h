// LevelInfoText: the play screen's level number label. It follows the play controller's level
// event while enabled and shows the number's digits only. It remembers which controller it
// joined (weakly), so it never removes its token from another controller's event.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/ref.h"

class PlayController;

class LevelInfoText : public engine::Component {
public:
    LevelInfoText() : engine::Component(false) {}

    engine::Text* InfoText() const { return infoText.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLevel(int32_t level);

    engine::Ref<engine::Text> infoText;
    engine::Ref<PlayController> joined;
    engine::EventToken token = 0;
};
