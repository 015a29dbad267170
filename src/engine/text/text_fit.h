// Fitting shaped text into a box: at its size on the lines it was written with; else shrunk
// down to a floor; else wrapped at the largest size that fits; else at the floor on as many
// lines as the box holds, the last one ending in an ellipsis. Pure arithmetic on ems.
#pragma once

#include <vector>

#include "engine/text/fit_policy.h"
#include "engine/text/shaped_text.h"

namespace engine::text {

enum class FitStage { Fits, Shrunk, Wrapped, Ellipsis };

struct FittedLine {
    int start = 0, end = 0;  // characters drawn, trailing spaces left out
    float width = 0;         // pixels, the ellipsis included
    bool ellipsis = false;
};

struct FittedText {
    FitStage stage = FitStage::Fits;
    float size = 0;  // pixels per em
    std::vector<FittedLine> lines;
    float width = 0, height = 0;  // pixels: the widest line, and the lines' height
};

// `size` is the wanted pixel size; `boxWidth`/`boxHeight` the box in pixels.
void Fit(const ShapedText& text, float size, float boxWidth, float boxHeight,
         const FitPolicy& policy, FittedText& out);

}  // namespace engine::text
