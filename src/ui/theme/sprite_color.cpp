// SpriteColor: the SpriteRenderer on the same object, faded with the colour tween.
#include "ui/theme/sprite_color.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/tween/tweens.h"

// UpdateTheme calls this first and goes on to write or fade only on true. The renderer is looked
// up afresh each time, so no pointer is held between calls.
bool SpriteColor::ReadColor(engine::Rgba& out) const {
    const engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        return false;
    }
    out = renderer->color;
    return true;
}

void SpriteColor::WriteColor(engine::Rgba color) {
    if (engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->color = color;
    }
}

void SpriteColor::FadeColor(engine::Rgba target, float seconds) {
    if (engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>()) {
        // The target carries the alpha read before the fade, so only red, green and blue are meant
        // to change.
        engine::tween::Color(*renderer, target, seconds);
    }
}
