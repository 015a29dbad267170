// Easing curves: map a tween's linear progress u in [0, 1] to the eased progress. Every curve
// starts at exactly 0 and ends at exactly 1, so a finished tween lands on its end value.
#pragma once

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InExpo,
    OutExpo,
    InOutExpo,
    InElastic,
    OutElastic,
    OutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// u is clamped to [0, 1] (NaN reads as 0). `overshoot` is used by the Back curves only.
float Evaluate(Ease ease, float u, float overshoot = kDefaultOvershoot);

// False for a value outside the enumeration (a bad cast).
bool IsKnownEase(Ease ease);

}  // namespace engine::tween
