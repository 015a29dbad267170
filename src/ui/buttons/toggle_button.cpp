// ToggleButton: two chained scale tweens.
#include "ui/buttons/toggle_button.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

void ToggleButton::Initialize() {
    UpdateStatus(true, true);
}

void ToggleButton::UpdateStatus(bool status, bool init) {
    engine::Image* on = onSprite.Get();
    engine::Image* off = offSprite.Get();
    // Both are needed because the second half of a swap starts from the completion of the first.
    if (!on || !off) {
        return;
    }
    // A running swap may be in either half, so both images are stopped. Stopping the shrinking one
    // also drops its completion, which would otherwise grow the wrong image.
    engine::tween::Kill(on->transform());
    engine::tween::Kill(off->transform());
    if (init) {
        on->transform().SetLocalScale({1, 1, 1});
        off->transform().SetLocalScale({0, 0, 1});
        return;
    }
    // For `status` true the off image shrinks for 0.2 s, then the on image grows for 0.2 s.
    engine::Image* leaving = status ? off : on;
    // The completion runs later, so it holds a reference and looks the image up again instead of
    // keeping a pointer.
    engine::Ref<engine::Image> coming(status ? on : off);
    engine::tween::Scale(leaving->transform(), 0, kStepSeconds)
        .SetEase(engine::tween::Ease::InExpo)
        .OnComplete([coming] {
            if (engine::Image* image = coming.Get()) {
                engine::tween::Scale(image->transform(), 1, kStepSeconds)
                    .SetEase(engine::tween::Ease::OutExpo);
            }
        });
}
