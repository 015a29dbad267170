// WindowBase: scale tweens on the window's rectangle.
#include "ui/windows/window_base.h"

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/tween/tweens.h"

// Turns opening and closing into scale tweens towards 1 and 0, both started by Animate on the
// window's own rectangle.
void WindowBase::Initialize() {
    // Has to be set before Close: Rect() returns null while hasRect is false, and the window would
    // then keep its scale.
    hasRect = rectTransform() != nullptr;
    Close(true, nullptr);
    if (engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition({0, 0});
    }
}

void WindowBase::Open(Callback doneCallback) {
    Animate(1, kSeconds, engine::tween::Ease::OutBack, std::move(doneCallback));
}

void WindowBase::Close(bool init, Callback doneCallback) {
    Animate(0, init ? 0.0f : kSeconds, engine::tween::Ease::InBack, std::move(doneCallback));
}

void WindowBase::Animate(float scale, float seconds, engine::tween::Ease ease, Callback done) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        // Nothing to scale, but the caller still hears back, as from an animation.
        engine::tween::CallOnNextUpdate(gameObject(), std::move(done));
        return;
    }
    engine::tween::Kill(*rect);
    if (engine::tween::ReducedMotion() && seconds > 0) {
        FadeInPlace(*rect, scale, seconds, std::move(done));
        return;
    }
    engine::tween::Scale(*rect, scale, seconds).SetEase(ease).OnComplete([cb = std::move(done)] {
        if (cb) {
            cb();
        }
    });
}

void WindowBase::FadeInPlace(engine::RectTransform& rect, float scale, float seconds,
                             Callback done) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = gameObject().AddComponent<engine::CanvasGroup>();
    }
    engine::tween::Kill(*group);
    const bool opening = scale > 0;
    if (opening) {
        // At its full size at once, coming up out of nothing.
        rect.SetLocalScale({scale, scale, scale});
        group->alpha = 0;
    }
    engine::tween::Fade(*group, opening ? 1.0f : 0.0f, seconds)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete(engine::Bound(this, [opening, cb = std::move(done)](WindowBase& w) {
            if (!opening) {
                // Gone, then collapsed as a closed window is, and clear again for the next open.
                if (engine::RectTransform* r = w.Rect()) {
                    r->SetLocalScale({0, 0, 0});
                }
                if (auto* g = w.GetComponent<engine::CanvasGroup>()) {
                    g->alpha = 1;
                }
            }
            if (cb) {
                cb();
            }
        }));
}
