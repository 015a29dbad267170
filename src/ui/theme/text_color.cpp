// TextColor: the Text on the same object, faded with the colour tween.
#include "ui/theme/text_color.h"

#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/tween/tweens.h"

// Gives UpdateTheme the label's colour to compare with the theme's. On false the output is left
// unset and the update ends there.
bool TextColor::ReadColor(engine::Rgba& out) const {
    const engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        return false;
    }
    out = text->color;
    return true;
}

void TextColor::WriteColor(engine::Rgba color) {
    if (engine::Text* text = GetComponent<engine::Text>()) {
        text->color = color;
    }
}

void TextColor::FadeColor(engine::Rgba target, float seconds) {
    if (engine::Text* text = GetComponent<engine::Text>()) {
        // Text is passed as its Graphic base, the same form of the tween that ImageColor uses.
        engine::tween::Color(static_cast<engine::Graphic&>(*text), target, seconds);
    }
}
