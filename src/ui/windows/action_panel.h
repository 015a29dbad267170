// ActionPanel: a pop-up that asks what comes next: a title, a line of text and a column of
// buttons, each labelled with what it does. A tap on one closes the panel and runs its action
// when the close has ended; the close button and Back close it and do nothing else, so the
// player stays where they were. The rows without an action are switched off and the window
// fits the rest (WindowFit). Its own dimming takes every touch beneath it while it shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/buttons/common_button.h"
#include "ui/windows/dimmed_window.h"

class ActionPanel : public engine::Component, public engine::SingleInstance<ActionPanel> {
public:
    struct Action {
        std::string name;   // the button's object name while it shows this action
        std::string label;  // what the button says, already localised
        std::function<void()> run;
        std::optional<engine::Rgba> face;  // the button's colour; none keeps the built one
    };

    ActionPanel() : engine::Component(false) {}

    // Scene settings: the labels, the button rows from the top (as many as the panel can
    // offer) and the close button (may be absent).
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> commentText;
    std::vector<engine::Ref<CommonButton>> actionButtons;
    engine::Ref<CommonButton> closeButton;

    // Collapses the window, clears the dimming and wires the buttons. Called on creation.
    void Initialize();
    // Shows `actions` from the top, as many as there are rows; the rest are switched off.
    void Open(const std::string& title, const std::string& comment, std::vector<Action> actions);
    // Closes without running an action.
    void Close();

    bool IsOpened() const { return isOpened; }
    const std::vector<Action>& Actions() const { return shown; }
    std::string Title() const;
    std::string Comment() const;

protected:
    void Awake() override;

private:
    void Choose(size_t index);
    void CloseThen(std::function<void()> done);

    DimmedWindow frame;
    std::vector<Action> shown;
    bool isOpened = false;
    engine::BackRegistration back;  // while open
};
