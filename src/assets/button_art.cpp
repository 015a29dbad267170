// Button art: icons composed with SpriteBuilder in a unit box, built once per call.
#include "assets/button_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/shapes.h"

namespace button_art {
namespace {

// Draws the faces, switch parts and icons as flat polygons, circles and lines around the pivot,
// and hands each back as a named sprite. Each public function sets up its own SpriteBuilder with
// the pixels one unit may cover, adds its parts, and ends with Build, which takes the name and the
// bounds. Polar, ArcBand and TurnArrow compute points for the curved and pointed shapes. No state
// is kept between calls, so a caller that wants to reuse a sprite has to hold on to it.
constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr engine::Vec2 kUnit{1, 1};
constexpr float kPi = std::numbers::pi_v<float>;
// The unit box is drawn at most this many canvas units on a side, and a canvas unit is a pixel
// on the 1080 x 1920 reference screen: curves are tessellated for that size.
constexpr float kFaceSide = 200;         // round faces (the clear button), switch parts
constexpr float kIconSide = 0.7f * 200;  // icons on those faces
constexpr float kPillHeight = 175;       // the start button
constexpr float kPanelHeight = 1920;     // a window may reach the screen's height

// Angle 0 points right and pi/2 points up, with `a` in radians, so growing angles turn
// counter-clockwise around `c`.
engine::Vec2 Polar(engine::Vec2 c, float r, float a) {
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// A band along a circular arc from `a0` to `a1` (radians, counter-clockwise), as one polygon.
std::vector<engine::Vec2> ArcBand(engine::Vec2 c, float r, float thickness, float a0, float a1,
                                  float pixelsPerUnit) {
    // The step count comes from the outer edge, the longer of the two, so the inner edge is at
    // least as smooth. `pixelsPerUnit` should match the scale of the builder that receives the
    // points: an icon arc of radius 0.28 and thickness 0.1 is measured as 0.33 * 140 = 46.2
    // pixels.
    const int segments = engine::ArcSegments((r + thickness / 2) * pixelsPerUnit, a1 - a0);
    std::vector<engine::Vec2> pts;
    const float ro = r + thickness / 2;
    const float ri = r - thickness / 2;
    for (int i = 0; i <= segments; ++i) {
        pts.push_back(Polar(c, ro, a0 + (a1 - a0) * static_cast<float>(i) / segments));
    }
    // The inner edge runs backwards so that the outline goes out along one side and returns along
    // the other without crossing itself. Both loops include their end points, which gives 2 *
    // (segments + 1) points, and the polygon closes from the last to the first.
    for (int i = segments; i >= 0; --i) {
        pts.push_back(Polar(c, ri, a0 + (a1 - a0) * static_cast<float>(i) / segments));
    }
    return pts;
}

void RoundLine(engine::SpriteBuilder& b, engine::Vec2 a, engine::Vec2 z, float thickness) {
    b.AddRoundLine(a, z, thickness, kWhite);
}

// A band along an arc with an arrow head at its `a1` end, pointing the way the arc turns.
void TurnArrow(engine::SpriteBuilder& b, engine::Vec2 c, float r, float a0, float a1) {
    constexpr float kThickness = 0.1f;
    b.AddPolygon(ArcBand(c, r, kThickness, a0, a1, kIconSide), kWhite);
    // Only the tail gets a round cap; the arrow head covers the flat end at `a1`.
    b.AddCircle(Polar(c, r, a0), kThickness / 2, kWhite);
    const engine::Vec2 at = Polar(c, r, a1);
    const engine::Vec2 out{std::cos(a1), std::sin(a1)};
    // The outward direction turned a quarter counter-clockwise is the tangent, so it points
    // forward only when `a1` is greater than `a0`.
    const engine::Vec2 ahead{-out.y, out.x};
    // The tip lies 0.16 ahead of the arc's end and the base 0.03 behind it, so head and band
    // overlap without a seam. The base reaches 0.14 to either side, against the band's 0.05.
    const engine::Vec2 head[] = {
        {at.x + ahead.x * 0.16f, at.y + ahead.y * 0.16f},
        {at.x + out.x * 0.14f - ahead.x * 0.03f, at.y + out.y * 0.14f - ahead.y * 0.03f},
        {at.x - out.x * 0.14f - ahead.x * 0.03f, at.y - out.y * 0.14f - ahead.y * 0.03f},
    };
    b.AddPolygon(head, kWhite);
}

}  // namespace

engine::SpritePtr Disc() {
    return engine::SpriteBuilder(kFaceSide)
        .AddCircle({0, 0}, 0.5f, kWhite)
        .Build("ButtonDisc", kUnit);
}

engine::SpritePtr Pill(float aspect) {
    // An aspect of 0.1 or less, zero and negatives included, falls back to a square shape.
    const float a = aspect > 0.1f ? aspect : 1;
    // Drawn in a 1 x 1 box squeezed to `aspect`: the image's rectangle restores the width.
    engine::SpriteBuilder b(kPillHeight);
    // The radius is half the height, which makes the ends semicircles on a wide pill. With aspect
    // 3 both the shape and the bounds are 3 x 1, so a rectangle of that aspect shows the ends
    // undistorted.
    b.AddRoundedRect({0, 0}, {a, 1}, 0.5f, kWhite);
    return b.Build("ButtonPill", {a, 1});
}

engine::SpritePtr Panel(float aspect) {
    const float a = aspect > 0.1f ? aspect : 1;
    engine::SpriteBuilder b(kPanelHeight);
    // The corner radius is a fraction of the height: 0.08 on a panel 1920 pixels high is about 154
    // pixels.
    b.AddRoundedRect({0, 0}, {a, 1}, 0.08f, kWhite);
    return b.Build("WindowPanel", {a, 1});
}

engine::SpritePtr SwitchTrack() {
    // The track is two units wide, so half the face scale keeps its long side at 200 pixels.
    engine::SpriteBuilder b(kFaceSide / 2);
    b.AddRoundedRect({0, 0}, {2, 1}, 0.5f, kWhite);
    return b.Build("SwitchTrack", {2, 1});
}

engine::SpritePtr SwitchKnob() {
    engine::SpriteBuilder b(kFaceSide);
    b.AddCircle({0, 0}, 0.5f, engine::Rgba{0.82f, 0.83f, 0.86f, 1});
    // Added after the grey disc so that it lies on top, leaving a grey rim 0.06 wide.
    b.AddCircle({0, 0}, 0.44f, kWhite);
    return b.Build("SwitchKnob", kUnit);
}

engine::SpritePtr Gear() {
    constexpr int kTeeth = 8;
    constexpr int kPerTooth = 6;
    std::vector<engine::Vec2> outer;
    std::vector<engine::Vec2> inner;
    // One tooth and its valley take 45 degrees. Tooth 0 has its flat top from -9 to 9 degrees,
    // meets the root circle at 16.2, and its valley points at 20.25 and 24.75 lead to the next
    // tooth's start at 28.8. The angles must keep rising, or the outline would fold over itself.
    const float step = 2 * kPi / kTeeth;
    for (int t = 0; t < kTeeth; ++t) {
        const float base = t * step;
        // Flat-topped tooth, then the valley, at six points a tooth.
        const float angles[kPerTooth] = {base - 0.36f * step, base - 0.2f * step,
                                         base + 0.2f * step,  base + 0.36f * step,
                                         base + 0.45f * step, base + 0.55f * step};
        const float radii[kPerTooth] = {0.36f, 0.47f, 0.47f, 0.36f, 0.36f, 0.36f};
        for (int i = 0; i < kPerTooth; ++i) {
            outer.push_back(Polar({0, 0}, radii[i], angles[i]));
            // Each hole point shares its angle with the outer point of the same index, so both
            // contours have 48 points that line up.
            inner.push_back(Polar({0, 0}, 0.15f, angles[i]));
        }
    }
    engine::SpriteBuilder b(kIconSide);
    b.AddRing(outer, inner, kWhite);
    return b.Build("GearIcon", kUnit);
}

engine::SpritePtr Share() {
    const engine::Vec2 top{0.22f, 0.27f};
    const engine::Vec2 left{-0.24f, 0};
    const engine::Vec2 bottom{0.22f, -0.27f};
    engine::SpriteBuilder b(kIconSide);
    // The links run to the node centres, where the circles hide their ends.
    b.AddLine(left, top, 0.07f, kWhite);
    b.AddLine(left, bottom, 0.07f, kWhite);
    b.AddCircle(top, 0.13f, kWhite);
    b.AddCircle(left, 0.13f, kWhite);
    b.AddCircle(bottom, 0.13f, kWhite);
    return b.Build("ShareIcon", kUnit);
}

engine::SpritePtr Bulb() {
    engine::SpriteBuilder b(kIconSide);
    b.AddCircle({0, 0.08f}, 0.25f, kWhite);
    // The neck narrows into the screw base.
    const engine::Vec2 neck[] = {
        {-0.16f, -0.06f}, {0.16f, -0.06f}, {0.11f, -0.2f}, {-0.11f, -0.2f}};
    // The neck's top corners lie inside the glass circle, so the two merge. Its bottom at -0.2
    // leaves a gap of 0.02 above the first base band, the same as between the bands.
    b.AddPolygon(neck, kWhite);
    b.AddRoundedRect({0, -0.25f}, {0.22f, 0.06f}, 0.03f, kWhite);
    b.AddRoundedRect({0, -0.33f}, {0.16f, 0.06f}, 0.03f, kWhite);
    // Short rays above.
    for (float a : {0.5f * kPi, 0.25f * kPi, 0.75f * kPi, 0.05f * kPi, 0.95f * kPi}) {
        // Rays are measured from the centre of the glass, not the pivot; starting at 0.34 keeps
        // them clear of its 0.25 radius.
        RoundLine(b, Polar({0, 0.08f}, 0.34f, a), Polar({0, 0.08f}, 0.42f, a), 0.045f);
    }
    return b.Build("BulbIcon", kUnit);
}

engine::SpritePtr ArrowRight() {
    engine::SpriteBuilder b(kIconSide);
    // The shaft stops 0.06 short of the point where the head strokes meet, so its round end stays
    // hidden in them.
    RoundLine(b, {-0.3f, 0}, {0.22f, 0}, 0.1f);
    RoundLine(b, {0.28f, 0}, {0.05f, 0.23f}, 0.1f);
    RoundLine(b, {0.28f, 0}, {0.05f, -0.23f}, 0.1f);
    return b.Build("ArrowIcon", kUnit);
}

engine::SpritePtr Chevron(bool right) {
    // The sign mirrors x only: the tip is at 0.12 for right and -0.12 for left.
    const float s = right ? 1.0f : -1.0f;
    engine::SpriteBuilder b(kIconSide);
    RoundLine(b, {s * 0.12f, 0}, {s * -0.1f, 0.24f}, 0.11f);
    RoundLine(b, {s * 0.12f, 0}, {s * -0.1f, -0.24f}, 0.11f);
    return b.Build(right ? "ChevronRight" : "ChevronLeft", kUnit);
}

engine::SpritePtr Play() {
    // The corners span -0.2 to 0.3 in x, which keeps the centroid near the pivot, at about -0.03.
    const engine::Vec2 tri[] = {{-0.2f, -0.28f}, {0.3f, 0}, {-0.2f, 0.28f}};
    engine::SpriteBuilder b(kIconSide);
    b.AddPolygon(tri, kWhite);
    return b.Build("PlayIcon", kUnit);
}

engine::SpritePtr Check() {
    engine::SpriteBuilder b(kIconSide);
    RoundLine(b, {-0.26f, 0.02f}, {-0.08f, -0.18f}, 0.1f);
    RoundLine(b, {-0.08f, -0.18f}, {0.28f, 0.2f}, 0.1f);
    return b.Build("CheckIcon", kUnit);
}

engine::SpritePtr Cross() {
    engine::SpriteBuilder b(kIconSide);
    RoundLine(b, {-0.2f, -0.2f}, {0.2f, 0.2f}, 0.1f);
    RoundLine(b, {-0.2f, 0.2f}, {0.2f, -0.2f}, 0.1f);
    return b.Build("CrossIcon", kUnit);
}

engine::SpritePtr Lock() {
    engine::SpriteBuilder b(kIconSide);
    b.AddRoundedRect({0, -0.1f}, {0.5f, 0.38f}, 0.06f, kWhite);
    // The shackle: two posts and an arch over the body.
    RoundLine(b, {-0.15f, 0.08f}, {-0.15f, 0.2f}, 0.08f);
    RoundLine(b, {0.15f, 0.08f}, {0.15f, 0.2f}, 0.08f);
    // The arch shares the posts' 0.08 thickness, and its radius of 0.15 equals their distance from
    // the middle, so it lands exactly on their tops at y = 0.2. The posts start at 0.08, just
    // inside the body, whose top is at 0.09.
    const std::vector<engine::Vec2> arch = ArcBand({0, 0.2f}, 0.15f, 0.08f, 0, kPi, kIconSide);
    b.AddPolygon(arch, kWhite);
    return b.Build("LockIcon", kUnit);
}

engine::SpritePtr Star() {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.42f : 0.18f;
        // Points come every 36 degrees starting straight up; even ones are tips, odd ones the
        // notches between.
        points.push_back(Polar({0, -0.02f}, radius, 0.5f * kPi + static_cast<float>(i) * kPi / 5));
    }
    engine::SpriteBuilder b(kIconSide);
    b.AddPolygon(points, kWhite);
    return b.Build("StarIcon", kUnit);
}

engine::SpritePtr LevelGrid() {
    engine::SpriteBuilder b(kIconSide);
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            // A pitch of 0.24 with squares of 0.17 leaves gaps of 0.07.
            b.AddRoundedRect({0.24f * static_cast<float>(column), 0.24f * static_cast<float>(row)},
                             {0.17f, 0.17f}, 0.04f, kWhite);
        }
    }
    return b.Build("LevelGridIcon", kUnit);
}

engine::SpritePtr Undo() {
    engine::SpriteBuilder b(kIconSide);
    TurnArrow(b, {0.04f, -0.09f}, 0.28f, -0.3f * kPi, 0.95f * kPi);
    return b.Build("UndoIcon", kUnit);
}

engine::SpritePtr Restart() {
    engine::SpriteBuilder b(kIconSide);
    // The end angle goes past 2 pi so that it stays above the start: the arc sweeps 306 degrees
    // from 108, and the head points into the remaining gap.
    TurnArrow(b, {0, -0.02f}, 0.28f, 0.6f * kPi, 2.3f * kPi);
    return b.Build("RestartIcon", kUnit);
}

engine::SpritePtr SpinnerArc() {
    constexpr float kRadius = 0.38f;
    constexpr float kThickness = 0.12f;
    const float a0 = 0.5f * kPi;
    // The band runs from the top over the left and bottom to the right, leaving the upper right
    // quarter open.
    const float a1 = a0 + 1.5f * kPi;
    const std::vector<engine::Vec2> band = ArcBand({0, 0}, kRadius, kThickness, a0, a1, kFaceSide);
    engine::SpriteBuilder b(kFaceSide);
    b.AddPolygon(band, kWhite);
    b.AddCircle(Polar({0, 0}, kRadius, a0), kThickness / 2, kWhite);
    b.AddCircle(Polar({0, 0}, kRadius, a1), kThickness / 2, kWhite);
    return b.Build("SpinnerArc", kUnit);
}

}  // namespace button_art
