// ImageColor: the Image on the same object, faded with the tween library's colour tween.
#include "ui/theme/image_color.h"

#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/tween/tweens.h"

// The image is looked up on each call, and false leaves the output untouched, which makes
// UpdateTheme stop before it writes or fades.
bool ImageColor::ReadColor(engine::Rgba& out) const {
    const engine::Image* image = GetComponent<engine::Image>();
    if (!image) {
        return false;
    }
    out = image->color;
    return true;
}

void ImageColor::WriteColor(engine::Rgba color) {
    if (engine::Image* image = GetComponent<engine::Image>()) {
        image->color = color;
    }
}

void ImageColor::FadeColor(engine::Rgba target, float seconds) {
    if (engine::Image* image = GetComponent<engine::Image>()) {
        // The fade starts from the image's current colour, and the target already carries its
        // alpha.
        engine::tween::Color(static_cast<engine::Graphic&>(*image), target, seconds);
    }
}
