// Grid art as vector shapes sized to the cell's diamond. The occupied face is inset by 6% and
// the water by 14%, so a bridge standing on a river cell covers the water completely.
#include "assets/grid_art.h"

#include <array>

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

engine::SpritePtr MakeHint(float w, float h) {
    const Rgba colour = kQuilloryPalette.orange;
    SpriteBuilder b;
    b.AddRing(engine::DiamondContour({0, 0}, w * 0.74f, h * 0.74f),
              engine::DiamondContour({0, 0}, w * 0.58f, h * 0.58f), colour);
    b.AddPolygon(engine::DiamondContour({0, 0}, w * 0.2f, h * 0.2f), colour);
    return b.Build("GridHint", {w, h});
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
    art.hint = MakeHint(cellWidth, cellHeight);
    art.water = MakeWater(cellWidth, cellHeight);
    return art;
}
