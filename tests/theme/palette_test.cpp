// The palette's accessibility: every palette colour stands out from both base colours
// (contrast of at least 3:1), and the four tile colours and purple stay apart (CIEDE2000 of
// at least 12) with normal vision and with simulated protanopia, deuteranopia and
// tritanopia. The colour maths is checked against published reference values first.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "assets/theme_palette.h"
#include "theme/color_science.h"

namespace {

using color_science::Vision;
using engine::Rgba;

constexpr double kMinContrast = 3.0;
constexpr double kMinDistance = 12.0;

const std::pair<const char*, Rgba> kPaletteColours[] = {
    {"purple", kQuilloryPalette.purple},   {"red", kQuilloryPalette.red},
    {"orange", kQuilloryPalette.orange},   {"yellow", kQuilloryPalette.yellow},
    {"green", kQuilloryPalette.green},     {"blue", kQuilloryPalette.blue},
    {"skyblue", kQuilloryPalette.skyblue},
};
const std::pair<const char*, Rgba> kMustDiffer[] = {
    {"yellow", kQuilloryPalette.yellow}, {"green", kQuilloryPalette.green},
    {"red", kQuilloryPalette.red},       {"blue", kQuilloryPalette.blue},
    {"purple", kQuilloryPalette.purple},
};
const std::pair<const char*, Vision> kVisions[] = {
    {"normal", Vision::Normal},
    {"protanopia", Vision::Protanopia},
    {"deuteranopia", Vision::Deuteranopia},
    {"tritanopia", Vision::Tritanopia},
};

TEST(ColorScienceTest, MatchesReferenceValues) {
    // WCAG: black on white is 21:1, a colour against itself 1:1.
    EXPECT_NEAR(color_science::ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0, 1e-9);
    EXPECT_NEAR(color_science::ContrastRatio(kQuilloryPalette.red, kQuilloryPalette.red), 1.0,
                1e-12);
    // CIEDE2000 test pairs from Sharma, Wu and Dalal (2005).
    struct Pair {
        color_science::Lab x, y;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(color_science::DeltaE2000(p.x, p.y), p.expected, 1e-4);
        EXPECT_NEAR(color_science::DeltaE2000(p.y, p.x), p.expected, 1e-4) << "symmetric";
    }
    // White stays white and grey stays grey under every simulation (rows sum to 1).
    for (const auto& [name, vision] : kVisions) {
        const auto white = color_science::Simulate({1, 1, 1, 1}, vision);
        for (double channel : white) {
            EXPECT_NEAR(channel, 1.0, 1e-3) << name;
        }
    }
    const auto lab = color_science::LinearToLab({1, 1, 1});
    EXPECT_NEAR(lab.L, 100.0, 1e-3);
    EXPECT_NEAR(lab.a, 0.0, 1e-2);
    EXPECT_NEAR(lab.b, 0.0, 1e-2);
}

TEST(PaletteTest, EveryPaletteColourHasContrastWithBothBases) {
    const std::pair<const char*, Rgba> bases[] = {{"lightBase", kQuilloryPalette.lightBase},
                                                  {"darkBase", kQuilloryPalette.darkBase}};
    for (const auto& [name, colour] : kPaletteColours) {
        for (const auto& [baseName, base] : bases) {
            const double ratio = color_science::ContrastRatio(colour, base);
            EXPECT_GE(ratio, kMinContrast) << name << " on " << baseName;
        }
    }
    EXPECT_GE(color_science::ContrastRatio(kQuilloryPalette.lightBase, kQuilloryPalette.darkBase),
              7.0)
        << "text in the foreground colour must read well on the background";
}

TEST(PaletteTest, TileColoursStayApartUnderColourVisionDeficiencies) {
    for (const auto& [visionName, vision] : kVisions) {
        for (size_t i = 0; i < std::size(kMustDiffer); ++i) {
            for (size_t j = i + 1; j < std::size(kMustDiffer); ++j) {
                const double d = color_science::SimulatedDistance(kMustDiffer[i].second,
                                                                  kMustDiffer[j].second, vision);
                EXPECT_GE(d, kMinDistance) << kMustDiffer[i].first << " vs " << kMustDiffer[j].first
                                           << " with " << visionName;
            }
        }
    }
}

}  // namespace
