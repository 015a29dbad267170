// LeaderboardScreen: the game-service stand-in's own screen, drawn in the game's theme. It
// opens when the service opens a screen (all leaderboards, one leaderboard or the
// achievements) and lists each entry the service defines with the player's best; the close
// button or Back/Escape shut it and tell the service. Its overlay dims what lies beneath and
// takes the touches meant for it while the screen shows. Kept alive across scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/buttons/common_button.h"
#include "ui/windows/dimmed_window.h"

class LeaderboardScreen : public engine::Component,
                          public engine::SingleInstance<LeaderboardScreen, true> {
public:
    struct Row {
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> value;
    };

    // Scene settings.
    engine::Ref<CommonButton> closeButton;
    engine::Ref<engine::Text> titleText;
    std::vector<Row> rows;  // filled from the top; unused rows are switched off

    // Raised as the screen opens and as it closes: a window beneath steps out of sight
    // meanwhile.
    engine::Event<> OnOpened;
    engine::Event<> OnClosed;

    // Collapses the window, clears the overlay and wires the close button. Called once, at
    // start-up.
    void Initialize();
    // Shows the screen named as the service names it.
    void Open(const std::string& screen);
    void Close();
    bool IsOpened() const { return isOpened; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Fill(const std::string& screen);
    void SetRow(size_t index, const std::string& name, const std::string& value);

    DimmedWindow frame;
    engine::EventToken openedToken = 0;
    bool isOpened = false;
    engine::BackRegistration back;  // while open
};
