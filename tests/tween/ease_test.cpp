// Every ease against values worked out without its code: points by hand, the symmetries of
// each family and the Back curves' analytic extremes; then the exact ends, the clamping and
// the overshoot parameter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/tween/ease.h"

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

constexpr double kS = 1.70158;
constexpr double kInOutS = kS * 1.525;  // the InOut Back curve's overshoot for each half

// Points where each curve has a closed form, worked out by hand.
struct Point {
    Ease ease;
    double u;
    double expected;
};

const double kHalfRoot2 = std::sqrt(2.0) / 2;
const double kHalfRoot3 = std::sqrt(3.0) / 2;

const Point kPoints[] = {
    {Ease::Linear, 0.3, 0.3},
    {Ease::InSine, 0.5, 1 - kHalfRoot2},  // 1 - cos(pi / 4)
    {Ease::InSine, 1.0 / 3, 1 - kHalfRoot3},
    {Ease::OutSine, 1.0 / 3, 0.5},  // sin(pi / 6)
    {Ease::OutSine, 0.5, kHalfRoot2},
    {Ease::InOutSine, 0.25, (1 - kHalfRoot2) / 2},
    {Ease::InOutSine, 0.5, 0.5},
    {Ease::InQuad, 0.5, 0.25},
    {Ease::InQuad, 0.3, 0.09},
    {Ease::OutQuad, 0.5, 0.75},
    {Ease::OutQuad, 0.2, 0.36},
    {Ease::InOutQuad, 0.25, 0.125},
    {Ease::InOutQuad, 0.75, 0.875},
    {Ease::InCubic, 0.5, 0.125},
    {Ease::OutCubic, 0.5, 0.875},
    {Ease::InOutCubic, 0.25, 0.0625},
    {Ease::InOutCubic, 0.75, 0.9375},
    {Ease::InBack, 0.5, (1 - kS) / 8},  // (1/4) ((s + 1) / 2 - s)
    {Ease::OutBack, 0.5, 1 - (1 - kS) / 8},
    {Ease::InOutBack, 0.25, (1 - kInOutS) / 16},  // half of InBack(1/2)
    {Ease::InOutBack, 0.75, 1 - (1 - kInOutS) / 16},
    {Ease::InExpo, 0.5, 1.0 / 32},  // 2^-5
    {Ease::InExpo, 0.9, 0.5},
    {Ease::OutExpo, 0.1, 0.5},
    {Ease::OutExpo, 0.5, 1 - 1.0 / 32},
    {Ease::InOutExpo, 0.25, 1.0 / 64},
    {Ease::InOutExpo, 0.5, 0.5},
    {Ease::InOutExpo, 0.75, 1 - 1.0 / 64},
    {Ease::InElastic, 0.9, -0.25},  // -2^-1 sin(-7 pi / 6)
    {Ease::InElastic, 0.8, -0.125},
    {Ease::OutElastic, 0.1, 1.25},  // 2^-1 sin(pi / 6) + 1
    {Ease::OutElastic, 0.2, 1.125},
    {Ease::OutBounce, 4.0 / 11, 1},  // the first fall lands at 1 / 2.75
    {Ease::OutBounce, 0.5, 0.765625},
    {Ease::OutBounce, 6.0 / 11, 0.75},  // the tops of the three bounces
    {Ease::OutBounce, 9.0 / 11, 0.9375},
    {Ease::OutBounce, 21.0 / 22, 0.984375},
    {Ease::OutBounce, 10.0 / 11, 1},
};

TEST(EaseTest, HitsPointsWorkedOutByHand) {
    for (const Point& p : kPoints) {
        EXPECT_NEAR(Evaluate(p.ease, static_cast<float>(p.u)), p.expected, 2e-6)
            << "ease " << static_cast<int>(p.ease) << " at u = " << p.u;
    }
}

// Out mirrors In: Out(u) = 1 - In(1 - u). InOut is In at double speed over the first half and
// point-symmetric about (1/2, 1/2).
struct Family {
    const char* name;
    Ease in, out, inOut;
    double halfOvershoot;  // the In curve's overshoot that InOut's halves use
};

const Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, kS},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, kS},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, kS},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, kInOutS},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, kS},
};

TEST(EaseTest, FamiliesKeepTheirSymmetries) {
    for (const Family& f : kFamilies) {
        for (double u : {0.05, 0.1, 0.2, 0.3, 0.4, 0.45}) {
            const auto x = static_cast<float>(u);
            const auto mirror = static_cast<float>(1 - u);
            EXPECT_NEAR(Evaluate(f.out, x), 1 - Evaluate(f.in, mirror), 2e-6) << f.name << " " << u;
            EXPECT_NEAR(Evaluate(f.out, mirror), 1 - Evaluate(f.in, x), 2e-6) << f.name << " " << u;
            EXPECT_NEAR(Evaluate(f.inOut, mirror), 1 - Evaluate(f.inOut, x), 2e-6)
                << f.name << " " << u;
            EXPECT_NEAR(Evaluate(f.inOut, x),
                        Evaluate(f.in, 2 * x, static_cast<float>(f.halfOvershoot)) / 2, 2e-6)
                << f.name << " " << u;
        }
    }
    // The elastic pair has no InOut, but mirrors all the same.
    for (double u : {0.05, 0.15, 0.35, 0.55, 0.85}) {
        EXPECT_NEAR(Evaluate(Ease::OutElastic, static_cast<float>(u)),
                    1 - Evaluate(Ease::InElastic, static_cast<float>(1 - u)), 2e-6)
            << "Elastic " << u;
    }
}

// InBack is (s + 1) u^3 - s u^2: its slope vanishes at u = 2s / (3 (s + 1)), where it dips to
// -4 s^3 / (27 (s + 1)^2). OutBack peaks as far above 1 at 1 - u; InOutBack's halves do the
// same with their own overshoot at half the progress and half the swing.
double BackDipAt(double s) {
    return 2 * s / (3 * (s + 1));
}
double BackDip(double s) {
    return -4 * s * s * s / (27 * (s + 1) * (s + 1));
}

struct BackExtreme {
    Ease ease;
    double s;
    double at;
    double value;
};

TEST(EaseTest, BackCurvesOvershootByTheAnalyticMaximum) {
    const BackExtreme extremes[] = {
        {Ease::InBack, kS, BackDipAt(kS), BackDip(kS)},
        {Ease::OutBack, kS, 1 - BackDipAt(kS), 1 - BackDip(kS)},
        {Ease::InOutBack, kS, BackDipAt(kInOutS) / 2, BackDip(kInOutS) / 2},
        {Ease::InOutBack, kS, 1 - BackDipAt(kInOutS) / 2, 1 - BackDip(kInOutS) / 2},
        {Ease::InBack, 5, BackDipAt(5), BackDip(5)},
        {Ease::OutBack, 5, 1 - BackDipAt(5), 1 - BackDip(5)},
    };
    for (const BackExtreme& e : extremes) {
        const auto s = static_cast<float>(e.s);
        const float peak = Evaluate(e.ease, static_cast<float>(e.at), s);
        EXPECT_NEAR(peak, e.value, 2e-6) << static_cast<int>(e.ease) << " s = " << e.s;
        // A true extreme: a little to either side the curve is back on the inner side.
        const bool dip = e.value < 0.5;
        for (double d : {-0.02, 0.02}) {
            const float side = Evaluate(e.ease, static_cast<float>(e.at + d), s);
            EXPECT_TRUE(dip ? side > peak : side < peak)
                << static_cast<int>(e.ease) << " s = " << e.s << " offset " << d;
        }
    }
    EXPECT_NEAR(BackDip(kS), -0.1, 1e-4) << "the standard overshoot swings by a tenth";
}

struct Curve {
    Ease ease;
    const char* name;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Curve& s, std::ostream* os) {
    *os << s.name;
}

const Curve kCurves[] = {
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},     {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},   {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
    {Ease::OutBounce, "OutBounce"},
};

class EaseCurve : public ::testing::TestWithParam<Curve> {};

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
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.75f, 5), 1.21875, 1e-6);  // 1 - 6/64 + 5/16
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
