// SelectObject: the base of everything the player can select (the tiles). It only keeps
// the selection flag and the offset given with a selection; derived classes add what a
// selection looks like.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Tamsel::Touchable {

class SelectObject : public engine::Component {
public:
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }
    engine::Vec3 PickupOffset() const { return pickupOffset; }
    void SetPickupOffset(engine::Vec3 value) { pickupOffset = value; }

    virtual void Select();
    virtual void Select(engine::Vec3 offset);
    // Clears the flag and the offset.
    virtual void UnSelect();

protected:
    explicit SelectObject(bool receivesUpdate = true) : engine::Component(receivesUpdate) {}

private:
    bool isSelected = false;
    engine::Vec3 pickupOffset;
};

}  // namespace Tamsel::Touchable
