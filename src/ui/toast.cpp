// Toast: one fade in, a hold and a fade out on the notice's canvas group.
#include "ui/toast.h"

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

void Toast::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    if (engine::CanvasGroup* g = group.Get()) {
        g->alpha = 0;
        g->blocksRaycasts = false;
        g->gameObject().SetActive(false);
    }
}

void Toast::Show(const std::string& text) {
    engine::CanvasGroup* g = group.Get();
    if (g == nullptr) {
        return;
    }
    if (engine::Text* t = label.Get()) {
        t->text = text;
    }
    showing = true;
    tw::Kill(*g);
    g->gameObject().SetActive(true);
    // From where a notice on show has got to, so a second one does not flash.
    tw::Fade(*g, 1, kFadeInSeconds).SetEase(tw::Ease::Linear);
    tw::Fade(*g, 0, kFadeOutSeconds)
        .SetDelay(kFadeInSeconds + kHoldSeconds)
        .SetEase(tw::Ease::Linear)
        .OnComplete(engine::Bound(this, [](Toast& toast) { toast.Finish(); }));
}

void Toast::Finish() {
    showing = false;
    if (engine::CanvasGroup* g = group.Get()) {
        g->gameObject().SetActive(false);
    }
}

std::string Toast::Text() const {
    const engine::Text* t = label.Get();
    return showing && t != nullptr ? t->text.get() : std::string();
}
