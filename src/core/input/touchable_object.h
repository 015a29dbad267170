// TouchableObject: turns the engine's polled input into one drag at a time (began, moved,
// stationary, ended, cancelled), from the first touch on phones and the primary mouse button
// elsewhere, and optionally maps the arrow keys to eight direction handlers. A frame in which
// an arrow handler ran processes no pointer input. It also picks the selectable objects under
// a screen point with a physics query.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Camera;
}

namespace Tamsel::Touchable {

class SelectObject;

class TouchableObject : public engine::Component {
public:
    // Map the arrow keys to the arrow handlers.
    bool EnableArrowInput = false;

    // The pointer is over an element of the screen-space interface.
    bool IsUIClicked() const;

    // Every selectable object whose collider contains the world point under screen `pos`, in
    // the physics query's order.
    std::vector<Touchable::SelectObject*> SelectObjects(const engine::Camera* cam,
                                                        engine::Vec2 pos) const;
    // The first of them that IsPickable accepts, or none.
    Touchable::SelectObject* SelectObject(const engine::Camera* cam, engine::Vec2 pos) const;

protected:
    // Which selectable objects a touch may pick; the board takes only its tiles.
    virtual bool IsPickable(const Touchable::SelectObject& /*candidate*/) const { return true; }

    bool IsDragging() const { return isDragging; }
    engine::Vec2 PrevTouchPos() const { return prevTouchPos; }
    void SetPrevTouchPos(engine::Vec2 value) { prevTouchPos = value; }
    engine::Vec2 BeginTouchPos() const { return beginTouchPos; }
    void SetBeginTouchPos(engine::Vec2 value) { beginTouchPos = value; }

    void Awake() override;
    void Update() override;

    virtual void OnTouchBegan(engine::Vec2 touchPos);
    virtual void OnTouchMoved(engine::Vec2 touchPos);
    virtual void OnTouchEnded(engine::Vec2 touchPos);
    virtual void OnTouchStationary(engine::Vec2 touchPos);
    // Ends the drag through the derived class's OnTouchEnded.
    virtual void OnTouchCanceled(engine::Vec2 touchPos);
    virtual void OnArrowUp() {}
    virtual void OnArrowUpLeft() {}
    virtual void OnArrowUpRight() {}
    virtual void OnArrowDown() {}
    virtual void OnArrowDownLeft() {}
    virtual void OnArrowDownRight() {}
    virtual void OnArrowLeft() {}
    virtual void OnArrowRight() {}

private:
    // True when an arrow handler ran this frame.
    bool ProcessArrows();
    void ProcessTouches();
    void ProcessMouse();

    bool isDragging = false;
    engine::Vec2 prevTouchPos;
    engine::Vec2 beginTouchPos;
};

}  // namespace Tamsel::Touchable
