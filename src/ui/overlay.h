// Overlay: a full-screen image that fades to the theme's base colour and back. While shown (and
// while fading) it catches every touch beneath it. A new fade never stops the one still
// running: every caller's callback runs when its own fade ends. Only the latest fade colours
// the image and decides whether touches pass, so overlapping fades settle on the last request
// and a shown overlay always blocks. Every callback runs, on the tween library's next update or
// later: also for a fade that takes no time, an init hide, or an overlay without its image.
#pragma once

#include <cstdint>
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
    // Fades out; with `init` it is cleared at once and `callback` runs on the next update.
    void Hide(bool init, std::function<void()> callback);

    engine::Image* Base() const { return base.Get(); }
    bool IsShowing() const { return showing; }
    // Anything of it on screen: shown, or fading either way.
    bool IsVisible() const;

private:
    engine::Rgba BaseColor(float alpha) const;
    // Fades the base image from its colour now to `to`; `done` runs at the end whether or not
    // a later fade took over.
    void Fade(engine::Rgba to, float seconds, std::function<void(bool latest)> done);

    engine::Ref<engine::Image> base;
    bool showing = false;
    uint64_t fadeGeneration = 0;  // the latest fade; older ones stop writing
};
