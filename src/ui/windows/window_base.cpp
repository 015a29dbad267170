// WindowBase: scale tweens on the window's rectangle.
#include "ui/windows/window_base.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

void WindowBase::Initialize() {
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
    engine::tween::Scale(*rect, scale, seconds).SetEase(ease).OnComplete([cb = std::move(done)] {
        if (cb) {
            cb();
        }
    });
}
