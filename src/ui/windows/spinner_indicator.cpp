// SpinnerIndicator: one rotation step a frame, kept within a turn, while it shows.
#include "ui/windows/spinner_indicator.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

void SpinnerIndicator::Update() {
    engine::Transform& t = transform();
    // A closed window is scaled to nothing: a turn there would only ask for a new frame.
    const engine::Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return;
    }
    const float angle =
        std::fmod(t.localRotation() + degreesPerSecond * engine::Time::deltaTime(), 360.0f);
    t.SetLocalRotation(angle);
}
