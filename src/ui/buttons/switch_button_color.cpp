// SwitchButtonColor: the track's colour tween.
#include "ui/buttons/switch_button_color.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

void SwitchButtonColor::Initialize() {
    baseImage = GetComponent<engine::Image>();
}

void SwitchButtonColor::UpdateColor(engine::Rgba color, bool init) {
    engine::Image* image = baseImage.Get();
    // The reference is empty until Initialize has run, and stays so on an object without an image.
    if (!image) {
        return;
    }
    engine::Graphic& graphic = *image;
    // The fade is stopped before the new one starts, or both would write the colour of the same
    // image.
    engine::tween::Kill(graphic);
    engine::tween::Color(graphic, color, init ? 0.0f : kSeconds)
        .SetEase(engine::tween::Ease::InOutExpo);
}
