// TutorialElement: alpha fades of the page's label.
#include "flow/tutorial_element.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

void TutorialElement::Initialize() {
    content = GetComponent<engine::Text>();
}

void TutorialElement::Show() {
    engine::Text* text = content.Get();
    if (!text) {
        return;
    }
    tw::Kill(*text);
    tw::Fade(*text, 1, kShowSeconds);
}

void TutorialElement::Hide(bool init, std::function<void()> callback) {
    engine::Text* text = content.Get();
    if (!text) {
        return;
    }
    // Stopped in both cases: a page still fading in must not come back after an instant hide.
    tw::Kill(*text);
    if (init) {
        text->color = text->color->WithAlpha(0);
        return;
    }
    tw::Fade(*text, 0, kHideSeconds).OnComplete([cb = std::move(callback)] {
        if (cb) {
            cb();
        }
    });
}
