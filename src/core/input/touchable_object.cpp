// TouchableObject: the drag protocol over touches and the mouse, and point picking.
#include "core/input/touchable_object.h"

#include <string>

#include "core/input/select_object.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics2d.h"

namespace Tamsel::Touchable {

using engine::Input;
using engine::KeyCode;
using engine::Vec2;

// Update and the touch handlers here never ask this, so a derived class that wants presses over
// the interface ignored has to test it itself.
bool TouchableObject::IsUIClicked() const {
    return engine::EventSystem::IsPointerOverUI();
}

// The Touchable:: prefix is needed because, inside this class, the method SelectObject hides the
// class of that name. A null camera gives an empty list, and hits whose object has no SelectObject
// component are skipped.
std::vector<Touchable::SelectObject*> TouchableObject::SelectObjects(const engine::Camera* cam,
                                                                     Vec2 pos) const {
    std::vector<Touchable::SelectObject*> found;
    if (cam == nullptr) {
        return found;
    }
    const engine::Vec3 w = cam->ScreenToWorldPoint({pos.x, pos.y, 0});
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({w.x, w.y})) {
        if (auto* s = hit->GetComponent<Touchable::SelectObject>()) {
            found.push_back(s);
        }
    }
    return found;
}

// With overlapping objects the query's order decides, since no depth is compared here. A null
// camera ends as nullptr through the empty list.
Touchable::SelectObject* TouchableObject::SelectObject(const engine::Camera* cam, Vec2 pos) const {
    for (Touchable::SelectObject* s : SelectObjects(cam, pos)) {
        if (IsPickable(*s)) {
            return s;
        }
    }
    return nullptr;
}

void TouchableObject::Awake() {
    isDragging = false;
    prevTouchPos = {0, 0};
}

void TouchableObject::Update() {
    if (EnableArrowInput && ProcessArrows()) {
        return;
    }
    if (engine::Application::isMobilePlatform()) {
        ProcessTouches();
    } else {
        ProcessMouse();
    }
}

// Up is tested before down, and diagonals before single directions: up, down and left together
// call OnArrowUpLeft, up and down alone call OnArrowUp. At most one handler runs per frame.
bool TouchableObject::ProcessArrows() {
    engine::Debug::Log(std::to_string(Input::GetAxis("Horizontal")));
    const bool up = Input::GetKeyDown(KeyCode::UpArrow);
    const bool down = Input::GetKeyDown(KeyCode::DownArrow);
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow);
    const bool right = Input::GetKeyDown(KeyCode::RightArrow);
    // Left wins over right when both come with up or down.
    if (up && left) {
        OnArrowUpLeft();
    } else if (up && right) {
        OnArrowUpRight();
    } else if (up) {
        OnArrowUp();
    } else if (down && left) {
        OnArrowDownLeft();
    } else if (down && right) {
        OnArrowDownRight();
    } else if (down) {
        OnArrowDown();
    } else if (left) {
        OnArrowLeft();
    } else if (right) {
        OnArrowRight();
    } else {
        return false;
    }
    return true;
}

void TouchableObject::ProcessTouches() {
    if (Input::touchCount() <= 0) {
        return;
    }
    // Only the first touch drives the drag; the running drag is not consulted.
    const engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            OnTouchBegan(touch.position);
            break;
        case engine::TouchPhase::Moved:
            OnTouchMoved(touch.position);
            break;
        case engine::TouchPhase::Stationary:
            OnTouchStationary(touch.position);
            break;
        case engine::TouchPhase::Ended:
            OnTouchEnded(touch.position);
            break;
        case engine::TouchPhase::Canceled:
            OnTouchCanceled(touch.position);
            break;
    }
}

// Release is tested before press, so a frame reporting both ends a running drag and starts none.
// The isDragging checks keep began and ended paired: a release without a drag, or a press during
// one, calls nothing.
void TouchableObject::ProcessMouse() {
    const Vec2 pos = Input::mousePosition();
    if (Input::GetMouseButtonUp(0)) {
        if (isDragging) {
            OnTouchEnded(pos);
        }
    } else if (Input::GetMouseButtonDown(0)) {
        if (!isDragging) {
            OnTouchBegan(pos);
        }
    } else if (Input::GetMouseButton(0) && isDragging) {
        // The comparison is exact and relies on OnTouchMoved storing the position. After a press
        // at (100, 200), an unchanged pointer is stationary; at (103, 200) it has moved, and
        // staying there is stationary again.
        if (pos.x != prevTouchPos.x || pos.y != prevTouchPos.y) {
            OnTouchMoved(pos);
        } else {
            OnTouchStationary(pos);
        }
    }
}

// An override must call this base version: only here does isDragging become true, and without it
// ProcessMouse would report no move, stationary or end.
void TouchableObject::OnTouchBegan(Vec2 touchPos) {
    beginTouchPos = touchPos;
    prevTouchPos = touchPos;
    isDragging = true;
}

void TouchableObject::OnTouchMoved(Vec2 touchPos) {
    prevTouchPos = touchPos;
}

// Both stored positions are cleared, so an override that measures the whole drag must read
// BeginTouchPos before calling this.
void TouchableObject::OnTouchEnded(Vec2 /*touchPos*/) {
    isDragging = false;
    prevTouchPos = {0, 0};
    beginTouchPos = {0, 0};
}

void TouchableObject::OnTouchStationary(Vec2 /*touchPos*/) {}

void TouchableObject::OnTouchCanceled(Vec2 touchPos) {
    OnTouchEnded(touchPos);
}

}  // namespace Tamsel::Touchable
