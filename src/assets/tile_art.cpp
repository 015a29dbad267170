// Tile icons drawn as vector shapes: a start is a ring with a dot, an end a flag, a duet a
// ring around a flag, a waypoint a small diamond, a spike three teeth and a bridge two rails
// with planks, a tree a trunk under three stacked crowns. Icons stay inside a 0.5 box so they read
// at phone size on a 0.9 tile.
#include "assets/tile_art.h"

#include <array>

#include "assets/mark_art.h"
#include "engine/shapes.h"

namespace {

using engine::Rgba;
using engine::SpriteBuilder;
using engine::Vec2;

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Vec2 kIconBox{0.5f, 0.5f};
// Tile rings are part of the cells the board draws; their mesh stays as it was drawn.
constexpr int kIconSegments = 48;

void AddFlag(SpriteBuilder& b, Vec2 at, float scale) {
    const float pole = 0.05f * scale;
    b.AddLine({at.x - 0.13f * scale, at.y - 0.2f * scale},
              {at.x - 0.13f * scale, at.y + 0.2f * scale}, pole, kWhite);
    const std::array<Vec2, 3> cloth{{{at.x - 0.12f * scale, at.y + 0.2f * scale},
                                     {at.x + 0.19f * scale, at.y + 0.08f * scale},
                                     {at.x - 0.12f * scale, at.y - 0.04f * scale}}};
    b.AddPolygon(cloth, kWhite);
}

engine::SpritePtr MakeBegin() {
    SpriteBuilder b;
    b.AddCircleRing({0, 0}, 0.21f, 0.06f, kWhite, kIconSegments)
        .AddCircle({0, 0}, 0.09f, kWhite, kIconSegments);
    return b.Build("TileIcon_Begin", kIconBox);
}

engine::SpritePtr MakeEnd() {
    SpriteBuilder b;
    AddFlag(b, {0.02f, 0}, 1.0f);
    return b.Build("TileIcon_End", kIconBox);
}

engine::SpritePtr MakeDuet() {
    SpriteBuilder b;
    b.AddCircleRing({0, 0}, 0.23f, 0.05f, kWhite, kIconSegments);
    AddFlag(b, {0.02f, 0}, 0.62f);
    return b.Build("TileIcon_Duet", kIconBox);
}

engine::SpritePtr MakePoint() {
    SpriteBuilder b;
    const std::vector<Vec2> outer = engine::DiamondContour({0, 0}, 0.36f, 0.4f);
    const std::vector<Vec2> inner = engine::DiamondContour({0, 0}, 0.22f, 0.24f);
    b.AddRing(outer, inner, kWhite);
    b.AddPolygon(engine::DiamondContour({0, 0}, 0.12f, 0.13f), kWhite);
    return b.Build("TileIcon_Point", kIconBox);
}

engine::SpritePtr MakeSpike() {
    SpriteBuilder b;
    for (int i = -1; i <= 1; ++i) {
        const float x = 0.15f * static_cast<float>(i);
        const float top = i == 0 ? 0.22f : 0.14f;
        const std::array<Vec2, 3> tooth{{{x - 0.075f, -0.14f}, {x + 0.075f, -0.14f}, {x, top}}};
        b.AddPolygon(tooth, kWhite);
    }
    b.AddRoundedRect({0, -0.17f}, {0.46f, 0.07f}, 0.02f, kWhite);
    return b.Build("TileIcon_Spike", kIconBox);
}

engine::SpritePtr MakeBridge() {
    SpriteBuilder b;
    b.AddLine({-0.23f, 0.12f}, {0.23f, 0.12f}, 0.05f, kWhite);
    b.AddLine({-0.23f, -0.12f}, {0.23f, -0.12f}, 0.05f, kWhite);
    for (int i = -1; i <= 1; ++i) {
        const float x = 0.14f * static_cast<float>(i);
        b.AddRoundedRect({x, 0}, {0.07f, 0.2f}, 0.015f, kWhite);
    }
    return b.Build("TileIcon_Bridge", kIconBox);
}

engine::SpritePtr MakeTree() {
    SpriteBuilder b;
    b.AddRoundedRect({0, -0.15f}, {0.07f, 0.12f}, 0.015f, kWhite);
    // Crowns from the bottom up, each a little narrower, overlapping into one fir.
    for (int i = 0; i < 3; ++i) {
        const float base = -0.11f + 0.1f * static_cast<float>(i);
        const float half = 0.17f - 0.035f * static_cast<float>(i);
        const std::array<Vec2, 3> crown{{{-half, base}, {half, base}, {0, base + 0.17f}}};
        b.AddPolygon(crown, kWhite);
    }
    return b.Build("TileIcon_Tree", kIconBox);
}

engine::SpritePtr MakeFocus() {
    constexpr Rgba kDark{0.05f, 0.05f, 0.08f, 1};
    const auto diamond = [](float scale) {
        return engine::DiamondContour({0, 0}, kTileWidth * scale, kTileHeight * scale);
    };
    SpriteBuilder b;
    b.AddRing(diamond(1.24f), diamond(1.12f), kDark);
    b.AddRing(diamond(1.12f), diamond(0.98f), kWhite);
    return b.Build("TileFocus", {kTileWidth * 1.24f, kTileHeight * 1.24f});
}

}  // namespace

TileArt MakeTileArt() {
    TileArt art;
    art.frame = engine::MakeDiamond("TileFrame", kTileWidth, kTileHeight, kWhite);
    art.body = engine::MakeDiamond("TileBody", kTileWidth, kTileHeight, kWhite);
    art.shadow = engine::MakeDiamond("TileShadow", kTileWidth, kTileHeight, kWhite);
    art.begin = MakeBegin();
    art.end = MakeEnd();
    art.duet = MakeDuet();
    art.point = MakePoint();
    art.spike = MakeSpike();
    art.bridge = MakeBridge();
    art.tree = MakeTree();
    art.marks = mark_art::MakeTileMarks();
    art.focus = MakeFocus();
    return art;
}
