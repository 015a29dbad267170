// StartButton: asks for the chapter of its game type; the main menu's controller, which
// gathers its start buttons, answers OnStartGame by starting it. The type is read when the
// button is clicked, so the scene may set it at any time before.
#pragma once

#include "core/level/game_type.h"
#include "engine/event.h"
#include "ui/buttons/common_button.h"

class StartButton : public CommonButton {
public:
    GameType Type = GameType::Bridge;

    // Raised with Type on a click, after the click sound.
    engine::Event<GameType> OnStartGame;

protected:
    void Awake() override;
};
