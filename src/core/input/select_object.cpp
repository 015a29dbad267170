// SelectObject: selection flag and pick-up offset.
#include "core/input/select_object.h"

namespace Tamsel::Touchable {

void SelectObject::Select() {
    isSelected = true;
}

void SelectObject::Select(engine::Vec3 offset) {
    pickupOffset = offset;
    isSelected = true;
}

void SelectObject::UnSelect() {
    isSelected = false;
    pickupOffset = {0, 0, 0};
}

}  // namespace Tamsel::Touchable
