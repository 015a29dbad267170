// Every ease against its textbook formula, the exact ends and the overshoot parameter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "engine/tween/ease.h"

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

constexpr double kPi = std::numbers::pi;
constexpr double kS = 1.70158;

double Bounce(double u) {
    const double n = 7.5625, d = 2.75;
    if (u < 1 / d)
        return n * u * u;
    if (u < 2 / d)
        return n * (u - 1.5 / d) * (u - 1.5 / d) + 0.75;
    if (u < 2.5 / d)
        return n * (u - 2.25 / d) * (u - 2.25 / d) + 0.9375;
    return n * (u - 2.625 / d) * (u - 2.625 / d) + 0.984375;
}

struct Curve {
    Ease ease;
    const char* name;
    std::function<double(double)> f;
};

const Curve kCurves[] = {
    {Ease::Linear, "Linear", [](double u) { return u; }},
    {Ease::InSine, "InSine", [](double u) { return 1 - std::cos(u * kPi / 2); }},
    {Ease::OutSine, "OutSine", [](double u) { return std::sin(u * kPi / 2); }},
    {Ease::InOutSine, "InOutSine", [](double u) { return -(std::cos(kPi * u) - 1) / 2; }},
    {Ease::InQuad, "InQuad", [](double u) { return u * u; }},
    {Ease::OutQuad, "OutQuad", [](double u) { return 1 - (1 - u) * (1 - u); }},
    {Ease::InOutQuad, "InOutQuad",
     [](double u) { return u < 0.5 ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2) / 2; }},
    {Ease::InCubic, "InCubic", [](double u) { return u * u * u; }},
    {Ease::OutCubic, "OutCubic", [](double u) { return 1 - std::pow(1 - u, 3); }},
    {Ease::InOutCubic, "InOutCubic",
     [](double u) { return u < 0.5 ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3) / 2; }},
    {Ease::InBack, "InBack", [](double u) { return u * u * ((kS + 1) * u - kS); }},
    {Ease::OutBack, "OutBack",
     [](double u) { return 1 + (kS + 1) * std::pow(u - 1, 3) + kS * std::pow(u - 1, 2); }},
    {Ease::InOutBack, "InOutBack",
     [](double u) {
         const double c = kS * 1.525;
         return u < 0.5 ? std::pow(2 * u, 2) * ((c + 1) * 2 * u - c) / 2
                        : (std::pow(2 * u - 2, 2) * ((c + 1) * (2 * u - 2) + c) + 2) / 2;
     }},
    {Ease::InExpo, "InExpo", [](double u) { return u == 0 ? 0 : std::pow(2, 10 * u - 10); }},
    {Ease::OutExpo, "OutExpo", [](double u) { return u == 1 ? 1 : 1 - std::pow(2, -10 * u); }},
    {Ease::InOutExpo, "InOutExpo",
     [](double u) {
         if (u == 0 || u == 1)
             return u;
         return u < 0.5 ? std::pow(2, 20 * u - 10) / 2 : (2 - std::pow(2, -20 * u + 10)) / 2;
     }},
    {Ease::InElastic, "InElastic",
     [](double u) {
         if (u == 0 || u == 1)
             return u;
         return -std::pow(2, 10 * u - 10) * std::sin((10 * u - 10.75) * (2 * kPi / 3));
     }},
    {Ease::OutElastic, "OutElastic",
     [](double u) {
         if (u == 0 || u == 1)
             return u;
         return std::pow(2, -10 * u) * std::sin((10 * u - 0.75) * (2 * kPi / 3)) + 1;
     }},
    {Ease::OutBounce, "OutBounce", [](double u) { return Bounce(u); }},
};

class EaseCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EaseCurve, MatchesFormula) {
    const Curve& c = GetParam();
    for (double u : {0.1, 0.25, 0.5, 0.75, 0.9}) {
        EXPECT_NEAR(Evaluate(c.ease, static_cast<float>(u)), c.f(u), 1e-5) << "u = " << u;
    }
}

TEST_P(EaseCurve, EndsExactlyAtZeroAndOne) {
    EXPECT_EQ(Evaluate(GetParam().ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(GetParam().ease, 1), 1.0f);
}

TEST_P(EaseCurve, ClampsProgress) {
    const Ease e = GetParam().ease;
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 3), 1.0f);
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::infinity()), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseTest, DefaultOvershootIsTheStandardOne) {
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f), 0.25 * (2.70158 * 0.5 - 1.70158), 1e-6);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "InBack dips below its start";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots its end";
}

TEST(EaseTest, OvershootParameterShapesTheBackCurves) {
    // InBack with s = 5 is u^2 (6u - 5).
    for (float u : {0.25f, 0.5f, 0.75f}) {
        EXPECT_NEAR(Evaluate(Ease::InBack, u, 5), u * u * (6 * u - 5), 1e-6) << u;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InBack, 0.5f, 5), -0.5f);
    const double s = 5;
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.75f, 5),
                1 + (s + 1) * std::pow(-0.25, 3) + s * std::pow(-0.25, 2), 1e-6);
    EXPECT_NE(Evaluate(Ease::InOutBack, 0.25f, 5), Evaluate(Ease::InOutBack, 0.25f));
    EXPECT_EQ(Evaluate(Ease::InBack, 0.5f, 0), 0.125f) << "s = 0 is a plain cubic";
}

TEST(EaseTest, OvershootDoesNotTouchOtherCurvesAndNaNFallsBack) {
    EXPECT_EQ(Evaluate(Ease::OutQuad, 0.5f, 9), Evaluate(Ease::OutQuad, 0.5f));
    EXPECT_EQ(Evaluate(Ease::InBack, 0.5f, std::numeric_limits<float>::quiet_NaN()),
              Evaluate(Ease::InBack, 0.5f));
}

TEST(EaseTest, UnknownEaseIsLinear) {
    EXPECT_FALSE(engine::tween::IsKnownEase(static_cast<Ease>(99)));
    EXPECT_EQ(Evaluate(static_cast<Ease>(99), 0.25f), 0.25f);
}

}  // namespace
