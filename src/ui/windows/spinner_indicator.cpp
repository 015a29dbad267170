// SpinnerIndicator: one rotation step a frame, kept within a turn.
#include "ui/windows/spinner_indicator.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

void SpinnerIndicator::Update() {
    engine::Transform& t = transform();
    const float angle =
        std::fmod(t.localRotation() + degreesPerSecond * engine::Time::deltaTime(), 360.0f);
    t.SetLocalRotation(angle);
}
