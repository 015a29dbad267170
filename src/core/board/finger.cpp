// Finger: the show and hide animations.
#include "core/board/finger.h"

#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kFingerSeconds = 0.5f;
}

void Finger::Awake() {
    transform().SetLocalScale({0, 0, 0});
}

void Finger::Show() {
    // Removing the running tween first keeps a Hide still in progress from driving the same scale
    // against this grow.
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), 1.0f, kFingerSeconds).SetEase(engine::tween::Ease::OutBack);
}

void Finger::Hide() {
    engine::tween::Kill(transform());
    // InBack first swells slightly before it shrinks.
    engine::tween::Scale(transform(), 0.0f, kFingerSeconds).SetEase(engine::tween::Ease::InBack);
}
