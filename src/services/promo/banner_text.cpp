// BannerText: alpha fades of a banner label.
#include "services/promo/banner_text.h"

#include <utility>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

// Fades a label's alpha and swaps its text while it is invisible. UpdateContent hands the swap to
// Hide as a completion callback, and that callback ends with Show. Initialize has to find the text
// first, since without it Hide returns early and the new value is never applied.
void BannerText::Initialize() {
    content = GetComponent<engine::Text>();
}

void BannerText::Show() {
    if (engine::Text* text = content.Get()) {
        engine::tween::Kill(*text);
        engine::tween::Fade(*text, 1, kFadeSeconds);
    }
}

void BannerText::Hide(bool init, Callback doneCallback) {
    engine::Text* text = content.Get();
    if (!text) {
        return;
    }
    engine::tween::Kill(*text);
    engine::tween::Tween fade = engine::tween::Fade(*text, 0, init ? 0.0f : kFadeSeconds);
    // An empty callback is skipped, so a plain hide leaves the tween without a completion.
    if (doneCallback) {
        fade.OnComplete(std::move(doneCallback));
    }
}

void BannerText::UpdateContent(std::string value) {
    Hide(false, engine::Bound(this, [value = std::move(value)](BannerText& label) {
             if (engine::Text* text = label.content.Get()) {
                 text->text = value;
             }
             label.Show();
         }));
}
