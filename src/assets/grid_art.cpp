// Grid art as vector shapes sized to the cell's diamond. The occupied face is inset by 6% and
// the water by 14%, so a bridge standing on a river cell covers the water completely.
#include "assets/grid_art.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/mark_art.h"
#include "assets/theme_palette.h"
#include "engine/shapes.h"

namespace {

using engine::Rgba;
using engine::SpriteBuilder;
using engine::Vec2;

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr float kSnapInset = 0.94f;
constexpr float kWaterInset = 0.86f;
constexpr float kOutlineThickness = 0.02f;

// The marker's parts as fractions of the cell. The plate leaves a rim of the tile under it
// showing; the ring and its dots sit on the plate with room to spare.
constexpr float kHintPlate = 0.68f;
constexpr float kHintRingOuter = 0.6f;
constexpr float kHintRingInner = 0.46f;
constexpr float kHintDot = 0.12f;

// The dots of each mark inside the ring, as fractions of the cell: one in the middle, two one
// above the other, three in a triangle.
struct HintDots {
    int count;
    std::array<Vec2, 3> at;
};
constexpr std::array<HintDots, 3> kHintMarks{{
    {1, {{{0, 0}}}},
    {2, {{{0, 0.085f}, {0, -0.085f}}}},
    {3, {{{0, 0.085f}, {-0.065f, -0.06f}, {0.065f, -0.06f}}}},
}};

engine::SpritePtr MakeHintPlate(float w, float h) {
    SpriteBuilder b;
    b.AddPolygon(engine::DiamondContour({0, 0}, w * kHintPlate, h * kHintPlate), kWhite);
    return b.Build("GridHintPlate", {w, h});
}

// With a tile mark inside the ring the dots sit in a row below it.
constexpr float kHintSymbolY = 0.06f;
constexpr float kHintSymbolSize = 0.2f;
constexpr float kHintSymbolDot = 0.07f;
constexpr float kHintSymbolDotsY = -0.13f;

engine::SpritePtr MakeHintSymbolMark(float w, float h, int symbol, int dotCount) {
    SpriteBuilder b;
    b.AddRing(engine::DiamondContour({0, 0}, w * kHintRingOuter, h * kHintRingOuter),
              engine::DiamondContour({0, 0}, w * kHintRingInner, h * kHintRingInner), kWhite);
    mark_art::AddMark(b, symbol, {0, h * kHintSymbolY}, std::min(w, h) * kHintSymbolSize);
    for (int i = 0; i < dotCount; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(dotCount - 1) / 2) * 0.075f;
        b.AddPolygon(engine::DiamondContour({w * x, h * kHintSymbolDotsY}, w * kHintSymbolDot,
                                            h * kHintSymbolDot),
                     kWhite);
    }
    return b.Build("GridHintMark" + std::to_string(symbol) + "_" + std::to_string(dotCount),
                   {w, h});
}

engine::SpritePtr MakeHintMark(float w, float h, const HintDots& dots) {
    SpriteBuilder b;
    b.AddRing(engine::DiamondContour({0, 0}, w * kHintRingOuter, h * kHintRingOuter),
              engine::DiamondContour({0, 0}, w * kHintRingInner, h * kHintRingInner), kWhite);
    for (int i = 0; i < dots.count; ++i) {
        const Vec2 at = dots.at[static_cast<size_t>(i)];
        b.AddPolygon(engine::DiamondContour({w * at.x, h * at.y}, w * kHintDot, h * kHintDot),
                     kWhite);
    }
    return b.Build("GridHint" + std::to_string(dots.count), {w, h});
}

// A wave of short strokes across the diamond at height `y` (sprite units).
void AddWave(SpriteBuilder& b, float y, float halfWidth, float amplitude, Rgba colour) {
    constexpr int kSteps = 6;
    std::array<Vec2, kSteps + 1> points{};
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float wobble = (i % 2 == 0) ? -amplitude : amplitude;
        points[static_cast<size_t>(i)] = {-halfWidth + 2 * halfWidth * t, y + wobble};
    }
    for (int i = 0; i < kSteps; ++i) {
        b.AddLine(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1], 0.035f,
                  colour);
    }
}

engine::SpritePtr MakeWater(float w, float h) {
    const Rgba deep = kQuilloryPalette.skyblue;
    SpriteBuilder b;
    b.AddPolygon(engine::DiamondContour({0, 0}, w * kWaterInset, h * kWaterInset),
                 deep.WithAlpha(0.28f));
    AddWave(b, h * 0.08f, w * 0.2f, h * 0.025f, deep.WithAlpha(0.75f));
    AddWave(b, -h * 0.1f, w * 0.14f, h * 0.025f, deep.WithAlpha(0.75f));
    return b.Build("GridWater", {w, h});
}

}  // namespace

GridArt MakeGridArt(float cellWidth, float cellHeight) {
    GridArt art;
    art.face = engine::MakeDiamond("GridFace", cellWidth, cellHeight, kWhite);
    art.snapFace = engine::MakeDiamond("GridSnapFace", cellWidth * kSnapInset,
                                       cellHeight * kSnapInset, kWhite);
    art.outline =
        engine::MakeDiamondOutline("GridOutline", cellWidth, cellHeight, kOutlineThickness, kWhite);
    art.hintPlate = MakeHintPlate(cellWidth, cellHeight);
    auto marks = std::make_shared<std::vector<engine::SpritePtr>>();
    for (const HintDots& dots : kHintMarks) {
        marks->push_back(MakeHintMark(cellWidth, cellHeight, dots));
    }
    art.hintMarks = std::move(marks);
    auto symbolMarks = std::make_shared<std::vector<engine::SpritePtr>>();
    for (int symbol = 0; symbol < mark_art::kMarkCount; ++symbol) {
        for (const HintDots& dots : kHintMarks) {
            symbolMarks->push_back(MakeHintSymbolMark(cellWidth, cellHeight, symbol, dots.count));
        }
    }
    art.hintSymbolMarks = std::move(symbolMarks);
    art.water = MakeWater(cellWidth, cellHeight);
    return art;
}
