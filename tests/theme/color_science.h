// Colour maths for the palette checks: WCAG relative luminance and contrast, colour-vision
// deficiency simulation (Machado, Oliveira and Fernandes 2009, severity 1, on linear sRGB),
// CIELAB (D65) and the CIEDE2000 colour difference.
#pragma once

#include <array>

#include "engine/math.h"

namespace color_science {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

struct Lab {
    double L;
    double a;
    double b;
};

using Linear = std::array<double, 3>;

double ToLinear(double channel);
double RelativeLuminance(engine::Rgba c);
// (lighter + 0.05) / (darker + 0.05), 1 … 21.
double ContrastRatio(engine::Rgba a, engine::Rgba b);
// Linear sRGB as seen with the given vision, clamped to 0 … 1.
Linear Simulate(engine::Rgba c, Vision vision);
Lab LinearToLab(const Linear& rgb);
double DeltaE2000(const Lab& x, const Lab& y);
// The CIEDE2000 distance of two colours as seen with `vision`.
double SimulatedDistance(engine::Rgba a, engine::Rgba b, Vision vision);

}  // namespace color_science
