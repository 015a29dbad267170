// WindowBase: the base of every pop-up window, opening and closing with a scale animation on
// its own rectangle. A new animation stops the running one where it is, without completing
// it, so the interrupted call's callback never runs. Callbacks run on the tween library's next
// update, also for a close that takes no time; a window without its rectangle does nothing.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/rect_transform.h"
#include "engine/tween/ease.h"

class WindowBase : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float kSeconds = 0.3f;

    WindowBase() : engine::Component(false) {}

    // Takes the rectangle, closes at once (through the virtual Close) and centres the window.
    virtual void Initialize();
    // Scales to 1 in 0.3 s with OutBack.
    virtual void Open(Callback doneCallback);
    // Scales to 0 in 0.3 s (no time with `init`) with InBack.
    virtual void Close(bool init, Callback doneCallback);

    engine::RectTransform* Rect() const { return hasRect ? rectTransform() : nullptr; }

private:
    void Animate(float scale, float seconds, engine::tween::Ease ease, Callback done);
    // Under reduced motion a window fades in and out at its full size instead of scaling.
    void FadeInPlace(engine::RectTransform& rect, float scale, float seconds, Callback done);

    bool hasRect = false;
};
