// StartButton: starts the chapter of its game type through the main menu's controller. The
// type is read when the button is clicked, so the scene may set it at any time before.
#pragma once

#include "core/level/game_type.h"
#include "ui/buttons/common_button.h"

class StartButton : public CommonButton {
public:
    GameType Type = GameType::Bridge;

protected:
    void Awake() override;
};
