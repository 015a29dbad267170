// Overlay: a full-screen image that fades to the theme's base colour and back. While shown (and
// while fading) it catches every touch beneath it. Each fade first stops the one still running
// without completing it, so a stale completion never runs; callbacks run on the tween library's
// next update, also for a fade that takes no time.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/ref.h"

class Overlay : public engine::Component {
public:
    float duration = 0.3f;  // seconds of a fade
    float targetAlpha = 1;  // opacity when shown

    // Takes the image on this object as its base, when not yet taken.
    void Initialize();
    // Fades in (at once when `init`); `callback` runs when the fade ends.
    void Show(bool init, std::function<void()> callback);
    // Fades out; with `init` it is cleared at once and `callback` never runs.
    void Hide(bool init, std::function<void()> callback);

    engine::Image* Base() const { return base.Get(); }
    bool IsShowing() const { return showing; }

private:
    engine::Rgba BaseColor(float alpha) const;

    engine::Ref<engine::Image> base;
    bool showing = false;
};
