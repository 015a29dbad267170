// Colour maths: the standard formulas, double precision throughout.
#include "theme/color_science.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace color_science {
namespace {
using Matrix = std::array<std::array<double, 3>, 3>;

// Row i holds the weights of linear red, green and blue that make output channel i. Some weights
// are negative or above 1, so a product can leave the 0 to 1 range.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
}  // namespace

// Near black a straight line replaces the power curve. Mid grey 0.5 takes the curve and comes out
// at about 0.214.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Alpha is ignored, so a translucent colour must be blended over its background before it comes
// here.
double RelativeLuminance(engine::Rgba c) {
    return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

// Taking the larger luminance as numerator makes the argument order irrelevant. The 0.05 also
// keeps the divisor above zero for black: 1.05 / 0.05 = 21.
double ContrastRatio(engine::Rgba a, engine::Rgba b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The result stays linear and goes straight to LinearToLab; passing it through ToLinear again
// would darken it.
Linear Simulate(engine::Rgba c, Vision vision) {
    const Linear in{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    const Matrix* m = nullptr;
    switch (vision) {
        case Vision::Normal:
            return in;
        case Vision::Protanopia:
            m = &kProtanopia;
            break;
        case Vision::Deuteranopia:
            m = &kDeuteranopia;
            break;
        case Vision::Tritanopia:
            m = &kTritanopia;
            break;
    }
    Linear out{};
    for (size_t i = 0; i < 3; ++i) {
        double v = 0;
        for (size_t j = 0; j < 3; ++j) {
            v += (*m)[i][j] * in[j];
        }
        // Pure green under protanopia gives red 1.052583, cut to 1; pure red gives blue -0.003882,
        // raised to 0.
        out[i] = std::clamp(v, 0.0, 1.0);
    }
    return out;
}

Lab LinearToLab(const Linear& rgb) {
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        constexpr double kEpsilon = 216.0 / 24389.0;
        constexpr double kKappa = 24389.0 / 27.0;
        // The two branches meet at kEpsilon, where both give 6/29, so the result has no jump
        // there.
        return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
    };
    // Dividing by the white point turns white into 1, 1, 1, hence L 100 with a and b at 0.
    const double fx = f(x / 0.95047);
    const double fy = f(y / 1.0);
    const double fz = f(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b);
    const double c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // g nears 0.5 for greyish pairs and 0 for vivid ones, so only weak colours have their a axis
    // stretched.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a;
    const double a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b);
    const double c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) {
            return 0.0;
        }
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);
    const double dL = q.L - p.L;
    const double dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so dh stays 0 if either chroma is 0.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
        if (dh > 180) {
            dh -= 360;
        } else if (dh < -180) {
            dh += 360;
        }
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));
    const double lMean = (p.L + q.L) / 2.0;
    const double cMeanP = (c1p + c2p) / 2.0;
    // With a grey in the pair its hue counts as 0, so the plain sum is the other colour's hue and
    // must not be halved.
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        // Hues 350 and 10 average to 0, and 10 and 300 to 335, not to the opposite side of the
        // circle.
        if (std::fabs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2.0;
        } else if (h1 + h2 < 360) {
            hMean = (h1 + h2 + 360.0) / 2.0;
        } else {
            hMean = (h1 + h2 - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    // Peaks at 30 for a mean hue of 275 and fades quickly, confining the rt term mostly to blues.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMeanP, 7.0);
    const double rc = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7.0)));
    const double lOff = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * lOff / std::sqrt(20.0 + lOff);
    const double sc = 1.0 + 0.045 * cMeanP;
    const double sh = 1.0 + 0.015 * cMeanP * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double tl = dL / sl;
    const double tc = dC / sc;
    const double th = dH / sh;
    // The rt product may be negative, but rt stays within 2 in size, so the sum under the root
    // cannot drop below zero apart from rounding.
    return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

double SimulatedDistance(engine::Rgba a, engine::Rgba b, Vision vision) {
    return DeltaE2000(LinearToLab(Simulate(a, vision)), LinearToLab(Simulate(b, vision)));
}

}  // namespace color_science
