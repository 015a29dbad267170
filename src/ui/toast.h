// Toast: a short notice that fades in near the bottom of the screen, stays a moment and fades
// out by itself (a share copied to the clipboard says so). It never takes a touch, and a new
// notice replaces the one on show. Kept alive across scene loads.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "engine/single_instance.h"

class Toast : public engine::Component, public engine::SingleInstance<Toast, true> {
public:
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.6f;
    static constexpr float kFadeOutSeconds = 0.4f;

    Toast() : engine::Component(false) {}

    // Scene settings: the notice's object (faded through its canvas group) and its text.
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> label;

    void Show(const std::string& text);
    // Whether a notice is on screen (fading in, held or fading out).
    bool IsShowing() const { return showing; }
    std::string Text() const;

protected:
    void Awake() override;

private:
    void Finish();

    bool showing = false;
};
