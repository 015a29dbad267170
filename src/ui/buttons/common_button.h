// CommonButton: the base of every tappable control. Its creation step adds the click sound as
// the first run-time listener; a click runs the listeners in the order they were added, and
// only while the button is interactable. Listeners added to onClick directly (by the scene)
// stay; ClearListner and destruction drop only those added through AddListner.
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

    void OnPointerClick() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::EventToken> runtimeListeners;
};
