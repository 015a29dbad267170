/*
 * Turns the mouse or first touch into UI clicks and answers whether the pointer is over the UI.
 * Process stores the position and drops the cached answer, then raycasts at once only on a press
 * or release. Otherwise the first IsPointerOverGameObject call does the raycast and keeps the
 * result until the next Process. The pressed object is carried between frames as a handle, to be
 * matched when the release comes.
 */
#include "engine/event_system.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/selectable.h"
#include "engine/ui_layout.h"

namespace engine {

Graphic* EventSystem::RaycastUI(Vec2 screen) {
    Engine* e = Engine::Current();
    if (!e) {
        return nullptr;
    }
    Graphic* top = nullptr;
    WalkUI(*e, [&](Canvas& canvas, const GameObject& obj, const UILayout& layout) {
        if (!layout.blocksRaycasts) {
            return;
        }
        Graphic* g = nullptr;
        for (const auto& c : obj.Components()) {
            // Only the first graphic on an object counts: if it is disabled or no raycast target,
            // a second one is not tried.
            if ((g = AsGraphic(*c)) != nullptr) {
                break;
            }
        }
        if (!g || !g->enabled() || !g->raycastTarget) {
            return;
        }
        const float s = canvas.scaleFactor();
        if (s <= 0) {
            return;
        }
        // Pixels become canvas units before the element's transform is undone: at scale 2, pixel
        // (300, 100) is canvas point (150, 50).
        const Vec3 local = layout.toCanvas.Inverse().Apply({screen.x / s, screen.y / s, 0});
        if (layout.local.Contains({local.x, local.y})) {
            top = g;  // later in draw order is on top
        }
    });
    return top;
}

bool EventSystem::IsPointerOverUI() {
    Engine* e = Engine::Current();
    return e && e->Events().IsPointerOverGameObject();
}

bool EventSystem::IsPointerOverGameObject() const {
    if (!overUIKnown) {
        overUI = RaycastUI(pointer) != nullptr;
        overUIKnown = true;
    }
    return overUI;
}

namespace {
// Searches obj itself, then its ancestors. A disabled handler is passed over, so one higher up can
// take the click.
PointerClickHandler* HandlerAbove(GameObject* obj) {
    for (GameObject* at = obj; at; at = at->parent()) {
        for (const auto& c : at->Components()) {
            if (auto* h = dynamic_cast<PointerClickHandler*>(c.get()); h && c->enabled()) {
                return h;
            }
        }
    }
    return nullptr;
}
}  // namespace

void EventSystem::Process(Engine& engine) {
    const InputState& in = engine.Input();
    bool down = false, up = false;
    Vec2 pos = in.mousePosition();
    if (in.touchCount() > 0) {
        const Touch& t = in.GetTouch(0);
        pos = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended;
    } else {
        down = in.GetMouseButtonDown(0);
        up = in.GetMouseButtonUp(0);
    }
    pointer = pos;
    overUIKnown = false;
    if (!down && !up) {
        return;
    }
    Graphic* hit = RaycastUI(pos);
    overUI = hit != nullptr;
    overUIKnown = true;
    if (down) {
        pressed = hit ? Ref<GameObject>(&hit->gameObject()) : Ref<GameObject>();
    }
    if (up) {
        GameObject* start = pressed.Get();
        pressed.Reset();
        if (!start || !hit) {
            return;
        }
        PointerClickHandler* a = HandlerAbove(start);
        PointerClickHandler* b = HandlerAbove(&hit->gameObject());
        // Handlers are compared, not graphics: pressing a button's icon and releasing on its label
        // still clicks if both lead to the same handler.
        if (a && a == b) {
            a->OnPointerClick();
        }
    }
}

}  // namespace engine
