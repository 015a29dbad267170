// EventSystem: routes the pointer to the UI. A press remembers the topmost raycast target;
// a release over the same target clicks the nearest PointerClickHandler above it.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;

class EventSystem {
public:
    void Process(Engine& engine);
    // Is the pointer (first touch or mouse) over a raycast target of an active canvas?
    bool IsPointerOverGameObject() const;
    // The topmost raycast target at a screen point, or none.
    static Graphic* RaycastUI(Vec2 screen);
    static bool IsPointerOverUI();

private:
    Ref<GameObject> pressed;
    // Raycast on demand: most frames nobody presses or asks, and a raycast walks every
    // canvas, so it is done only for a press, a release or the first question of a frame.
    Vec2 pointer{};
    mutable bool overUI = false;
    mutable bool overUIKnown = false;
};

}  // namespace engine
