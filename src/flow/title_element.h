// TitleElement: one letter of the animated menu title. It slides a short way up or down from
// its laid-out place with its own random delay and duration, fades its label in, then bobs in
// an endless jump from where the slide ended. Every element draws its own random values, so the
// letters move out of step.
#pragma once

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/ref.h"

class TitleElement : public engine::Component {
public:
    static constexpr float kMoveDistance = 25;  // canvas units of the first move
    static constexpr float kJumpHeight = 20;
    static constexpr float kFadeSeconds = 0.5f;

    TitleElement() : engine::Component(false) {}

    // Scene setting: true for a letter that moves up, false for one that moves down.
    bool isUpper = true;

    // Takes its own rectangle, remembers the laid-out position and the label, then Reset().
    void Initialize();
    // The first move, then the fade-in and the idle jumps.
    void Play();
    void StopAllAnims();
    // Back at the laid-out place with the label invisible.
    void Reset();

    // The anchored position as laid out; (0, 0) until Initialize reads it.
    engine::Vec2 OriginPos() const { return originPos; }
    engine::RectTransform* Rect() const;
    engine::Text* Inner() const { return inner.Get(); }

private:
    void OnMoveDone();
    void PlayIdle();

    bool hasRect = false;
    engine::Ref<engine::Text> inner;
    engine::Vec2 originPos;
};
