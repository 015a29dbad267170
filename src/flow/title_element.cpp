// TitleElement: the slide, fade and jump tweens of one title letter.
#include "flow/title_element.h"

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/random_source.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

// Has to run before Play: hasRect stays false until then, so Rect() gives null and the movement
// methods return without doing anything.
void TitleElement::Initialize() {
    hasRect = rectTransform() != nullptr;
    if (engine::RectTransform* rect = Rect()) {
        originPos = rect->anchoredPosition();
    }
    inner = nullptr;
    // Only the first label in child order is taken. One on this object itself is not looked for.
    for (const auto& child : gameObject().children()) {
        if (engine::Text* label = child->GetComponentInChildren<engine::Text>(true)) {
            inner = label;
            break;
        }
    }
    Reset();
}

engine::RectTransform* TitleElement::Rect() const {
    return hasRect ? rectTransform() : nullptr;
}

void TitleElement::Reset() {
    if (engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(originPos);
    }
    if (engine::Text* label = inner.Get()) {
        // Stopped before the alpha is set, since a running fade would write over the 0.
        tw::Kill(*label);
        label->color = label->color->WithAlpha(0);
    }
}

void TitleElement::Play() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    // The target is measured from the laid-out place, not the current one, so repeated plays don't
    // drift. From y = 100 a letter goes to 125 when isUpper is set and to 75 otherwise.
    const float offset = isUpper ? kMoveDistance : -kMoveDistance;
    const engine::Vec2 target{originPos.x, originPos.y + offset};
    // Gives a slide of 1 to 2 seconds, after a delay of 0.1 to 0.5.
    const float duration = 2 * engine::Random::Range(0.5f, 1.0f);
    const float delay = engine::Random::Range(0.1f, 0.5f);
    tw::AnchorPos(*rect, target, duration)
        .SetDelay(delay)
        .SetEase(tw::Ease::OutBack)
        .OnComplete(engine::Bound(this, [](TitleElement& element) { element.OnMoveDone(); }));
}

void TitleElement::OnMoveDone() {
    if (engine::Text* label = inner.Get()) {
        tw::Kill(*label);
        tw::Fade(*label, 1, kFadeSeconds);
    }
    // The jumps start with the fade, not after it.
    PlayIdle();
}

void TitleElement::PlayIdle() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    tw::Kill(*rect);
    // One jump takes 1.8 to 3 seconds. It lands where it started, so the endless loop bobs in
    // place.
    const float cycle = 3 * engine::Random::Range(0.6f, 1.0f);
    tw::JumpAnchorPos(*rect, rect->anchoredPosition(), kJumpHeight, 1, cycle).SetLoops(-1);
}

void TitleElement::StopAllAnims() {
    if (engine::RectTransform* rect = Rect()) {
        tw::Kill(*rect);
    }
    if (engine::Text* label = inner.Get()) {
        tw::Kill(*label);
    }
}
