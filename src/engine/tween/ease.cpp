// The standard easing formulas. Ends are pinned to 0 and 1 explicitly: several curves only
// reach them approximately in float arithmetic.
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas joined at height 1. As n is d squared, n * u * u reaches 1 at u = 1 / d; each
// later arc is shifted to its own centre and raised. For u = 0.5 the second arc applies: u becomes
// about -0.0455, giving 0.0156 + 0.75 = 0.7656.
float Bounce(float u) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (u < 1 / d) {
        return n * u * u;
    }
    if (u < 2 / d) {
        u -= 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (u < 2.5f / d) {
        u -= 2.25f / d;
        return n * u * u + 0.9375f;
    }
    u -= 2.625f / d;
    return n * u * u + 0.984375f;
}

// Evaluate calls this only with u strictly between 0 and 1 and a finite s, so no case guards its
// ends.
float Curve(Ease ease, float u, float s) {
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InSine:
            return 1 - std::cos(u * kPi / 2);
        case Ease::OutSine:
            return std::sin(u * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * u) - 1) / 2;
        case Ease::InQuad:
            return u * u;
        case Ease::OutQuad:
            return 1 - (1 - u) * (1 - u);
        case Ease::InOutQuad:
            return u < 0.5f ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2.0f) / 2;
        case Ease::InCubic:
            return u * u * u;
        case Ease::OutCubic:
            return 1 - std::pow(1 - u, 3.0f);
        case Ease::InOutCubic:
            return u < 0.5f ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3.0f) / 2;
        case Ease::InBack:
            // Dips below 0 before rising: with the default overshoot, u = 0.5 gives about -0.088.
            // Code that uses the result must accept values outside [0, 1].
            return u * u * ((s + 1) * u - s);
        case Ease::OutBack: {
            const float v = u - 1;
            return 1 + (s + 1) * v * v * v + s * v * v;
        }
        case Ease::InOutBack: {
            // Both halves share c and meet at 0.5: at u = 0.5, v is 1 in the first formula and -1
            // in the second, and c cancels out of each.
            const float c = s * 1.525f;
            if (u < 0.5f) {
                const float v = 2 * u;
                return v * v * ((c + 1) * v - c) / 2;
            }
            const float v = 2 * u - 2;
            return (v * v * ((c + 1) * v + c) + 2) / 2;
        }
        case Ease::InExpo:
            // Near u = 0 this tends to 2^-10, about 0.001, not 0; Evaluate's early return supplies
            // the exact start.
            return std::exp2(10 * u - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * u);
        case Ease::InOutExpo:
            return u < 0.5f ? std::exp2(20 * u - 10) / 2 : (2 - std::exp2(-20 * u + 10)) / 2;
        case Ease::InElastic:
            // The sine repeats every 0.3 of u while the power of two makes the swing grow; the
            // 10.75 shift puts the sine at -1 for u = 1, so the curve arrives at 1.
            return -std::exp2(10 * u - 10) * std::sin((10 * u - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::exp2(-10 * u) * std::sin((10 * u - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::OutBounce:
            return Bounce(u);
    }
    // Reached only by a value outside the enumeration, which then behaves as Linear.
    return u;
}

}  // namespace

// A range test, so it relies on Linear staying first and OutBounce last; a curve added after
// OutBounce has to replace it here.
bool IsKnownEase(Ease ease) {
    const int v = static_cast<int>(ease);
    return v >= static_cast<int>(Ease::Linear) && v <= static_cast<int>(Ease::OutBounce);
}

float Evaluate(Ease ease, float u, float overshoot) {
    // Written as a negation so that NaN, which fails every comparison, also ends up here.
    if (!(u > 0)) {
        return 0;
    }
    if (u >= 1) {
        return 1;
    }
    if (!std::isfinite(overshoot)) {
        overshoot = kDefaultOvershoot;
    }
    return Curve(ease, u, overshoot);
}

}  // namespace engine::tween
