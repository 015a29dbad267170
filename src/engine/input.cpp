/*
 * Turns pointer, touch and key events into the state of one frame: edges that last until the next
 * BeginFrame, and held flags that last until release. BeginFrame must run before the frame's
 * events are fed, or it would wipe their edges. The static Input functions look up the current
 * engine on each call and report idle input when there is none.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/engine.h"

namespace engine {

void InputState::BeginFrame() {
    buttonDown.fill(false);
    buttonUp.fill(false);
    keyDown.fill(false);
    wheel = 0;
    // Ended touches stay readable for one frame and go here. This must precede the replay of
    // endsNextFrame below, or a quick tap's end would be erased unseen.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
    }
    // A touch that began and ended within one frame is seen beginning first, then ending.
    for (const Touch& end : endsNextFrame) {
        for (auto& t : touches) {
            if (t.fingerId == end.fingerId) {
                t.position = end.position;
                t.phase = end.phase;
            }
        }
    }
    endsNextFrame.clear();
}

// Edges come from comparing with the held flag, so a repeated press adds none. A press and release
// within one frame leave both edges set and the button not held.
void InputState::MouseButton(int button, bool down) {
    if (!Valid(button)) {
        return;
    }
    if (down && !buttonHeld[button]) {
        buttonDown[button] = true;
    }
    if (!down && buttonHeld[button]) {
        buttonUp[button] = true;
    }
    buttonHeld[button] = down;
}

Vec2 InputState::ClampPointer(Vec2 pos) {
    const auto clamp = [](float v) {
        // NaN is tested first because std::clamp would pass it through; an infinity ends at the
        // limit.
        return std::isnan(v) ? 0.0f : std::clamp(v, -kPointerLimit, kPointerLimit);
    };
    return {clamp(pos.x), clamp(pos.y)};
}

void InputState::TouchEvent(int fingerId, Vec2 raw, TouchPhase phase) {
    const Vec2 pos = ClampPointer(raw);
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches.end()) {
        if (phase != TouchPhase::Began) {
            return;  // a move or end of a touch we never saw begin
        }
        touches.push_back({fingerId, pos, phase});
        return;
    }
    // A touch that began this frame keeps Began until the next frame; an end that comes in the
    // same frame (a quick tap, or events the browser hands over together) waits for the next
    // one, so no press is lost.
    if (it->phase == TouchPhase::Began) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            endsNextFrame.push_back({fingerId, pos, phase});
        } else {
            // The phase stays Began, so a move in the first frame shows only as a new position.
            it->position = pos;
        }
        return;
    }
    // Later events in a frame overwrite earlier ones: a move followed by an end reads as Ended at
    // the end's position.
    it->position = pos;
    it->phase = phase;
}

// A repeated down while the key is held sets no new edge, so a key taken by UseKey stays taken
// until it is released and pressed again.
void InputState::Key(KeyCode key, bool down) {
    const int k = static_cast<int>(key);
    if (down && !keyHeld[k]) {
        keyDown[k] = true;
    }
    keyHeld[k] = down;
}

// Both arrows held cancel out to 0.
float InputState::GetAxisHorizontal() const {
    float v = 0;
    if (keyHeld[static_cast<int>(KeyCode::LeftArrow)]) {
        v -= 1;
    }
    if (keyHeld[static_cast<int>(KeyCode::RightArrow)]) {
        v += 1;
    }
    return v;
}

namespace {
InputState* State() {
    Engine* e = Engine::Current();
    return e ? &e->Input() : nullptr;
}
}  // namespace

Vec2 Input::mousePosition() {
    return State() ? State()->mousePosition() : Vec2{};
}
bool Input::GetMouseButtonDown(int b) {
    return State() && State()->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return State() && State()->GetMouseButtonUp(b);
}
bool Input::GetMouseButton(int b) {
    return State() && State()->GetMouseButton(b);
}
int Input::touchCount() {
    return State() ? State()->touchCount() : 0;
}
Touch Input::GetTouch(int i) {
    // InputState::GetTouch indexes without a check, so the range is tested here. The default Touch
    // returned otherwise has finger 0 and phase Began, so callers should stay below touchCount.
    if (!State() || i < 0 || i >= State()->touchCount()) {
        return {};
    }
    return State()->GetTouch(i);
}
bool Input::GetKeyDown(KeyCode k) {
    return State() && State()->GetKeyDown(k);
}
bool Input::GetKey(KeyCode k) {
    return State() && State()->GetKey(k);
}
float Input::mouseScrollDelta() {
    return State() ? State()->mouseScrollDelta() : 0;
}
void Input::UseKey(KeyCode k) {
    if (State()) {
        State()->UseKey(k);
    }
}
float Input::GetAxis(const char* name) {
    if (!State() || std::strcmp(name, "Horizontal") != 0) {
        return 0;
    }
    return State()->GetAxisHorizontal();
}

}  // namespace engine
