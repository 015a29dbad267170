// Shapes: builders for the game's vector art (diamonds, circles, rings, rounded rectangles,
// free polygons, multi-part icons and textured quads). Each shape is tessellated once here;
// every outer edge carries fringe vertices (alpha 0, `feather` = outward unit normal) that the
// renderer pushes out by one pixel for anti-aliased edges. No backend code.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

// Chords of a tessellated curve stray at most this far (pixels) from the true curve.
inline constexpr float kCurveTolerancePixels = 0.25f;
inline constexpr int kMinCircleSegments = 12;
inline constexpr int kMaxCircleSegments = 64;
// Segments of an arc of `sweep` radians and `radiusPixels` on screen: the fewest whose chords
// stay within kCurveTolerancePixels, as a share of kMinCircleSegments ... kMaxCircleSegments
// for the whole circle (at least one).
int ArcSegments(float radiusPixels, float sweep);
int CircleSegments(float radiusPixels);

// Appends coloured polygons and rings into one mesh, for icons made of several parts.
// Coordinates are sprite units with the pivot at (0, 0). Curves are tessellated for
// `pixelsPerUnit`, the most pixels a sprite unit covers where the art is drawn.
class SpriteBuilder {
public:
    explicit SpriteBuilder(float pixelsPerUnit = 1) : pixelsPerUnit(pixelsPerUnit) {}

    // A segment count for a curve of `radius` sprite units (0 where a call takes it by size).
    static constexpr int kBySize = 0;
    int SegmentsFor(float radius) const;

    // A simple polygon (any winding, not self-intersecting), filled by ear clipping.
    SpriteBuilder& AddPolygon(std::span<const Vec2> contour, Rgba colour);
    // The band between an outer contour and an inner one with the same number of points
    // (point i of one facing point i of the other), both of the same winding.
    SpriteBuilder& AddRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Rgba colour);
    SpriteBuilder& AddCircle(Vec2 centre, float radius, Rgba colour, int segments = kBySize);
    SpriteBuilder& AddCircleRing(Vec2 centre, float radius, float thickness, Rgba colour,
                                 int segments = kBySize);
    SpriteBuilder& AddRoundedRect(Vec2 centre, Vec2 size, float radius, Rgba colour);
    // A straight stroke from a to b with square ends.
    SpriteBuilder& AddLine(Vec2 a, Vec2 b, float thickness, Rgba colour);
    // A straight stroke from a to b with round ends, as one outline.
    SpriteBuilder& AddRoundLine(Vec2 a, Vec2 b, float thickness, Rgba colour);

    bool Empty() const { return vertices.empty(); }
    // The sprite with the given bounds size (centred on the pivot).
    SpritePtr Build(std::string name, Vec2 size) const;
    // The sprite with bounds covering every vertex, symmetric about the pivot.
    SpritePtr Build(std::string name) const;

private:
    // Fills the fringe along a closed loop whose interior lies to its left.
    void AddFringe(std::span<const Vec2> loop, std::span<const uint32_t> loopIndices, Rgba colour);
    uint32_t AddVertex(Vec2 pos, Rgba colour, Vec2 feather = {});

    float pixelsPerUnit;
    std::vector<SpriteVertex> vertices;
    std::vector<uint32_t> indices;
};

SpritePtr MakePolygonSprite(std::string name, std::span<const Vec2> contour, Rgba colour,
                            Vec2 size);
SpritePtr MakeDiamond(std::string name, float width, float height, Rgba colour);
SpritePtr MakeDiamondOutline(std::string name, float width, float height, float thickness,
                             Rgba colour);
// The Make* shapes are in pixels of the reference screen (canvas units): curves by that size.
SpritePtr MakeCircle(std::string name, float diameter, Rgba colour,
                     int segments = SpriteBuilder::kBySize);
SpritePtr MakeRing(std::string name, float diameter, float thickness, Rgba colour,
                   int segments = SpriteBuilder::kBySize);
SpritePtr MakeRoundedRect(std::string name, float width, float height, float radius, Rgba colour);
SpritePtr MakeRoundedRectOutline(std::string name, float width, float height, float radius,
                                 float thickness, Rgba colour);
// A quad of the given size showing the whole texture (white vertices, tinted by the renderer).
SpritePtr MakeTextureSprite(std::string name, std::shared_ptr<const TextureData> texture,
                            Vec2 size);

// Contours the shapes are made of, counter-clockwise, for callers composing icons.
std::vector<Vec2> DiamondContour(Vec2 centre, float width, float height);
std::vector<Vec2> CircleContour(Vec2 centre, float radius, int segments);
// Corners get `cornerSteps` chords each (ArcSegments of a quarter turn at the drawn radius).
std::vector<Vec2> RoundedRectContour(Vec2 centre, Vec2 size, float radius, int cornerSteps);

}  // namespace engine
