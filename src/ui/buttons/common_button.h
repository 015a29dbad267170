// CommonButton: the base of every tappable control. Its creation step adds the click sound as
// the first run-time listener; a click runs the listeners in the order they were added, and
// only while the button is interactable. Listeners added to onClick directly (by the scene)
// stay; ClearListner and destruction drop only those added through AddListner. A button whose
// tap would change nothing the player wants (an arrow that leads back to the level on screen)
// can be drawn faded without being switched off: its tap still answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/selectable.h"

class CommonButton : public engine::Selectable {
public:
    engine::Event<> onClick;

    // Adds a listener that runs `callback` when it is not empty.
    void AddListner(std::function<void()> callback);
    // Removes every listener added through AddListner, the click sound included.
    void ClearListner();
    // Sets the first text label on this object or below it, if there is one.
    void UpdateText(const std::string& txt);

    // Faded (false) or full strength (true); the button stays interactable either way. The
    // fade is a canvas group on the button's object, so the icon and any badge fade with it.
    void SetLooksActive(bool value);
    bool LooksActive() const { return looksActive; }
    static constexpr float kInactiveAlpha = 0.35f;

    void OnPointerClick() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::EventToken> runtimeListeners;
    bool looksActive = true;
};
