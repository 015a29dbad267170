// MainController: the main menu's controller. The cover hides the screen while the menu sets
// itself up with its widgets collapsed; once the cover has faded out the title plays and the
// widgets grow in. A start button collapses them again, fades the cover in and loads the play
// scene. Every widget it drives is held weakly and skipped when absent.
#pragma once

#include <vector>

#include "core/level/game_type.h"
#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "flow/title_group.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/start_button.h"

class MainController : public engine::Component, public engine::SingleInstance<MainController> {
public:
    static constexpr float kScaleSeconds = 0.3f;

    MainController() : engine::Component(false) {}

    // Scene setting: the menu elements that grow in and shrink out, in order.
    std::vector<engine::Ref<engine::GameObject>> scaleElements;

    // Grow every scale element to 1 (OutBack), each from where it is.
    void ShowElements();
    // Shrink every scale element to 0 (InBack; at once with `init`). With `init` the grid,
    // which lives through scene loads, is switched off so it cannot show behind the menu.
    void HideElements(bool init);
    // Selects the chapter of `mode` and loads the play scene behind the cover.
    void StartGame(GameType mode);
    // Plays the board of `day` (days since 1970-01-01); a day after today is refused with a
    // notice and the menu stays.
    void StartDaily(int64_t day);
    // Plays the endless run's next board (a new run when none is kept).
    void StartEndless();

    const std::vector<engine::Ref<StartButton>>& StartButtons() const { return startButtons; }
    OptionButton* GetOptionButton() const { return optionButton.Get(); }
    TitleGroup* Title() const { return title.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Back on the main menu asks whether to leave the game (where the program may quit).
    bool AskToLeave();
    void ShowOption();
    void ShowTitle();
    void ShowElement(engine::GameObject& element);
    // Collapses the menu and loads the play scene behind the cover.
    void LoadPlay();
    void HideElement(engine::GameObject& element, bool init);

    std::vector<engine::Ref<StartButton>> startButtons;
    engine::Ref<OptionButton> optionButton;
    engine::Ref<TitleGroup> title;
    engine::BackRegistration back;
};
