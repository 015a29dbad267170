// Tile marks drawn as vector shapes in the icons' style: flat, white, with rounded weight.
#include "assets/mark_art.h"

#include <array>
#include <cmath>
#include <string>

namespace mark_art {
namespace {

using engine::SpriteBuilder;
using engine::Vec2;

// Draws the tile marks, either into a builder the caller already has or as a full set of separate
// sprites. AddMark picks a drawer from a table by index, and MakeTileMarks calls it once per
// index. The hint art uses the same entry point, so a mark looks alike on a tile and in a hint.
constexpr float kPi = 3.14159265f;
constexpr engine::Rgba kWhite{1, 1, 1, 1};
// A tile's icon box, as the tile icons use.
constexpr Vec2 kIconBox{0.5f, 0.5f};
constexpr float kTileMarkSize = 0.4f;

// Each mark drawn into a box `s` across centred at `c`.
void Star(SpriteBuilder& b, Vec2 c, float s) {
    const float outer = s * 0.5f, inner = s * 0.21f;
    std::array<Vec2, 10> contour{};
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        contour[static_cast<size_t>(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    b.AddPolygon(contour, kWhite);
}

void Square(SpriteBuilder& b, Vec2 c, float s) {
    b.AddRoundedRect(c, {s * 0.8f, s * 0.8f}, s * 0.08f, kWhite);
}

void Ring(SpriteBuilder& b, Vec2 c, float s) {
    b.AddCircleRing(c, s * 0.42f, s * 0.16f, kWhite, 40);
}

void Disc(SpriteBuilder& b, Vec2 c, float s) {
    b.AddCircle(c, s * 0.3f, kWhite, 32);
}

void Triangle(SpriteBuilder& b, Vec2 c, float s) {
    // Close to the height of an equilateral triangle. With 0.4 of it below `c` and 0.6 above, the
    // heavy base doesn't pull the mark down.
    const float h = s * 0.88f;
    const std::array<Vec2, 3> t{{{c.x - s * 0.5f, c.y - h * 0.4f},
                                 {c.x + s * 0.5f, c.y - h * 0.4f},
                                 {c.x, c.y + h * 0.6f}}};
    b.AddPolygon(t, kWhite);
}

void Plus(SpriteBuilder& b, Vec2 c, float s) {
    b.AddRoundedRect(c, {s * 0.9f, s * 0.28f}, s * 0.06f, kWhite);
    b.AddRoundedRect(c, {s * 0.28f, s * 0.9f}, s * 0.06f, kWhite);
}

void Cross(SpriteBuilder& b, Vec2 c, float s) {
    // The stroke ends stay at 0.34 of the size to leave room for their rounding.
    const float d = s * 0.34f;
    b.AddRoundLine({c.x - d, c.y - d}, {c.x + d, c.y + d}, s * 0.24f, kWhite);
    b.AddRoundLine({c.x - d, c.y + d}, {c.x + d, c.y - d}, s * 0.24f, kWhite);
}

using Drawer = void (*)(SpriteBuilder&, Vec2, float);
// The position here is the mark's index, so reordering changes the shapes on tiles and hints
// together. A larger kMarkCount needs a new drawer as well: a missing entry would be a null
// pointer that AddMark calls.
constexpr std::array<Drawer, kMarkCount> kDrawers{&Star,     &Square, &Ring, &Disc,
                                                  &Triangle, &Plus,   &Cross};

}  // namespace

// `at` is the mark's centre. An index outside the table adds nothing and leaves the builder as it
// was.
void AddMark(SpriteBuilder& b, int index, Vec2 at, float size) {
    if (index < 0 || index >= kMarkCount) {
        return;
    }
    kDrawers[static_cast<size_t>(index)](b, at, size);
}

std::vector<engine::SpritePtr> MakeTileMarks() {
    std::vector<engine::SpritePtr> marks;
    for (int i = 0; i < kMarkCount; ++i) {
        SpriteBuilder b;
        // A size of 0.4 in the 0.5 icon box leaves a margin of about 0.05 on each side. The
        // result's position equals the mark's index.
        AddMark(b, i, {0, 0}, kTileMarkSize);
        marks.push_back(b.Build("TileMark" + std::to_string(i), kIconBox));
    }
    return marks;
}

}  // namespace mark_art
