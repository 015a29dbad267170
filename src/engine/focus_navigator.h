// FocusNavigator: the keyboard's way through the UI. Tab and Shift+Tab step through the
// controls of the screen on top in reading order, the arrows step to the nearest control in
// their direction, and Return or Space press the focused one as a tap would. A control counts
// when a tap on its centre would reach it: active, enabled, interactable and not covered by a
// window, a box or an overlay, so whatever screen is on top (a menu, a window, a message box,
// an ad) is the one walked, with no list kept per screen. A visible ring follows the focused
// control (it is drawn as the control's own child, so it moves and scales with it); it shows
// from the first key and hides at the next pointer press. Runs once a frame after the
// components' updates, on the keys none of them used.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Engine;
class GameObject;
class Selectable;

class FocusNavigator {
public:
    void Process(Engine& engine);

    // The focused control while the ring shows, or none.
    Selectable* Focused() const;
    // The controls a key would walk now, in reading order (top row first, left to right).
    static std::vector<Selectable*> Reachable(Engine& engine);

private:
    enum class Step { Next, Previous, Up, Down, Left, Right };
    void Move(Engine& engine, Step step);
    void Press(Engine& engine);
    void FocusOn(Selectable* control);
    void HideRing();

    Ref<Selectable> focused;
    Ref<GameObject> ring;
};

}  // namespace engine
