// Shape tessellation: ear clipping for polygons, strips for rings, and the one-pixel fringe
// along every outer edge. Meshes are built once when the art is made, never per frame.
#include "engine/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/debug.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// One threshold serves for lengths, areas and cross products, so it is measured in sprite units or
// their square.
constexpr float kEpsilon = 1e-6f;
// Corners flatter than this share one fringe vertex; sharper ones get one per edge and a wedge.
constexpr float kSmoothCornerCos = 0.94f;

// Positive when b points counter-clockwise of a (y up); the turn, winding and inside tests below
// rest on this sign.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Normalized(Vec2 v) {
    const float len = v.Length();
    // A vector too short to have a direction becomes zero instead of dividing by almost nothing.
    return len > kEpsilon ? v * (1.0f / len) : Vec2{};
}

// Shoelace sum, wrapping from the last point to the first: positive for counter-clockwise,
// negative for clockwise. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(std::span<const Vec2> pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        area += Cross(pts[i], pts[(i + 1) % pts.size()]);
    }
    return area / 2;
}

// Drops repeated points (including a closing copy of the first) and orients the contour
// counter-clockwise.
std::vector<Vec2> CleanContour(std::span<const Vec2> contour) {
    std::vector<Vec2> out;
    out.reserve(contour.size());
    for (const Vec2& p : contour) {
        if (out.empty() || (p - out.back()).Length() > kEpsilon) {
            out.push_back(p);
        }
    }
    // The loop above compares only with the previous kept point, so copies of the first point at
    // the end are removed here; otherwise the closing edge would have no length.
    while (out.size() > 1 && (out.front() - out.back()).Length() <= kEpsilon) {
        out.pop_back();
    }
    if (SignedArea(out) < 0) {
        std::reverse(out.begin(), out.end());
    }
    return out;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; triangles index into `pts`. A polygon
// that has no ear left (self-intersecting input) is finished as a fan rather than looping.
std::vector<uint32_t> Triangulate(std::span<const Vec2> pts) {
    std::vector<uint32_t> tris;
    std::vector<uint32_t> rest(pts.size());
    for (uint32_t i = 0; i < rest.size(); ++i) {
        rest[i] = i;
    }
    // Every pass either removes one point from `rest` or returns, so the loop ends. For a square,
    // the first pass clips {3, 0, 1} and leaves {1, 2, 3} for the final triangle.
    while (rest.size() > 3) {
        const size_t m = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            const uint32_t ia = rest[(i + m - 1) % m], ib = rest[i], ic = rest[(i + 1) % m];
            const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
            const float turn = Cross(b - a, c - b);
            // A corner with no turn gives no triangle, but only its entry in `rest` goes. The
            // point stays in `pts`, so indices remain valid and the fringe still passes through
            // it.
            if (std::fabs(turn) <= kEpsilon) {
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));  // collinear point
                clipped = true;
                break;
            }
            if (turn < 0) {
                continue;  // reflex
            }
            bool blocked = false;
            for (uint32_t other : rest) {
                if (other == ia || other == ib || other == ic) {
                    continue;
                }
                const Vec2 p = pts[other];
                // Points lying on a or c do not block: a contour that touches itself repeats a
                // position under another index, and that copy would otherwise veto the ear.
                if ((p - a).Length() > kEpsilon && (p - c).Length() > kEpsilon &&
                    InTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (!blocked) {
                tris.insert(tris.end(), {ia, ib, ic});
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (!clipped) {
            Debug::LogWarning("Shapes:: polygon is not simple; filled as a fan");
            for (size_t i = 1; i + 1 < rest.size(); ++i) {
                tris.insert(tris.end(), {rest[0], rest[i], rest[i + 1]});
            }
            return tris;
        }
    }
    if (rest.size() == 3) {
        tris.insert(tris.end(), {rest[0], rest[1], rest[2]});
    }
    return tris;
}

// The nearest point before (step -1) or after (step 1) index i that is not on top of it.
Vec2 DistinctNeighbour(std::span<const Vec2> loop, size_t i, int step) {
    // Skipping coincident points gives a usable edge direction where a contour repeats a corner,
    // as the inner outline of a rounded rectangle may. If all points coincide, the point itself
    // comes back and the caller's direction becomes zero.
    const size_t n = loop.size();
    size_t j = i;
    for (size_t k = 1; k < n; ++k) {
        j = step > 0 ? (j + 1) % n : (j + n - 1) % n;
        if ((loop[j] - loop[i]).Length() > kEpsilon) {
            return loop[j];
        }
    }
    return loop[i];
}

std::vector<Vec2> RoundedRectPoints(Vec2 centre, Vec2 size, float radius, int steps) {
    const float hw = size.x / 2, hh = size.y / 2;
    // The radius is limited to half the shorter side, so opposite arcs can meet but not cross: a
    // 10 by 6 rectangle with radius 4 is drawn with radius 3.
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    const Vec2 corners[4] = {
        {hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(4 * (steps + 1)));
    // Corners run counter-clockwise from the bottom right, their arcs starting at -90, 0, 90 and
    // 180 degrees. Each adds steps + 1 points, and the straight sides are simply the gaps between
    // arcs.
    for (int k = 0; k < 4; ++k) {
        const float start = -kPi / 2 + static_cast<float>(k) * kPi / 2;
        for (int s = 0; s <= steps; ++s) {
            // Zero steps means one point per corner, taken at the start angle; the test also
            // avoids dividing by zero.
            const float t = steps > 0 ? start + (kPi / 2) * static_cast<float>(s) / steps : start;
            out.push_back(centre + corners[k] + Vec2{std::cos(t), std::sin(t)} * r);
        }
    }
    return out;
}

// An empty builder only causes a warning: the caller still gets a non-null sprite, with its size
// set but no mesh.
SpritePtr Finish(std::string name, const SpriteBuilder& builder, Vec2 size) {
    if (builder.Empty()) {
        Debug::LogWarning("Shapes:: sprite " + name + " has no area");
    }
    return builder.Build(std::move(name), size);
}

int CornerSteps(float radiusPixels) {
    return radiusPixels > 0 ? ArcSegments(radiusPixels, kPi / 2) : 0;
}

}  // namespace

int ArcSegments(float radiusPixels, float sweep) {
    // The sign of the sweep is ignored, and anything beyond a full turn counts as one.
    const float turn = std::clamp(std::fabs(sweep) / (2 * kPi), 0.0f, 1.0f);
    // A chord over angle a strays r (1 - cos(a / 2)) from the arc at its middle.
    float whole = kMaxCircleSegments;
    // At or below the tolerance the chord formula is no longer useful, and for very small radii
    // the acos argument would drop below -1, so the minimum count is used.
    if (radiusPixels > kCurveTolerancePixels) {
        // Solving r (1 - cos(a / 2)) = tolerance for a gives the widest allowed chord. For radius
        // 100 that is about 0.1414 radians, or 44.4 chords per circle: a full circle rounds up to
        // 45 and a quarter turn (11.1) to 12.
        const float widest = 2 * std::acos(1 - kCurveTolerancePixels / radiusPixels);
        whole = 2 * kPi / widest;
    } else {
        whole = kMinCircleSegments;
    }
    whole = std::clamp(whole, static_cast<float>(kMinCircleSegments),
                       static_cast<float>(kMaxCircleSegments));
    // The small subtraction stops float error from adding a segment when the share is a whole
    // number, such as 12 * 0.25 coming out just above 3. A zero sweep still gets one segment.
    return std::max(1, static_cast<int>(std::ceil(whole * turn - 1e-3f)));
}

int CircleSegments(float radiusPixels) {
    return ArcSegments(radiusPixels, 2 * kPi);
}

int SpriteBuilder::SegmentsFor(float radius) const {
    return CircleSegments(radius * pixelsPerUnit);
}

uint32_t SpriteBuilder::AddVertex(Vec2 pos, Rgba colour, Vec2 feather) {
    vertices.push_back({pos, colour, feather, {}});
    return static_cast<uint32_t>(vertices.size() - 1);
}

// Lays transparent copies of the contour points on top of the originals, each with an outward
// direction, and joins them to the loop with triangles. These have no area until the renderer
// moves the copies outward. `loopIndices[i]` must be the mesh vertex at `loop[i]`.
void SpriteBuilder::AddFringe(std::span<const Vec2> loop, std::span<const uint32_t> loopIndices,
                              Rgba colour) {
    const Rgba clear = colour.WithAlpha(0);
    const size_t n = loop.size();
    struct Pair {
        uint32_t in, out;  // fringe vertex of the edge ending here, of the edge starting here
    };
    std::vector<Pair> fringe(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 cur = loop[i];
        const Vec2 e0 = Normalized(cur - DistinctNeighbour(loop, i, -1));
        const Vec2 e1 = Normalized(DistinctNeighbour(loop, i, 1) - cur);
        // Each edge direction is turned clockwise to point right, away from the interior on the
        // left. A bottom edge running along (1, 0) gets the normal (0, -1).
        const Vec2 n0{e0.y, -e0.x}, n1{e1.y, -e1.x};
        // The dot product is the cosine of the turn between the two edges. A 24-sided circle turns
        // 15 degrees per corner (0.97) and shares one vertex; a 12-sided one turns 30 degrees
        // (0.87) and takes two.
        if (Dot(n0, n1) > kSmoothCornerCos) {
            const uint32_t v = AddVertex(cur, clear, Normalized(n0 + n1));
            fringe[i] = {v, v};
            continue;
        }
        const uint32_t a = AddVertex(cur, clear, n0);
        const uint32_t b = AddVertex(cur, clear, n1);
        fringe[i] = {a, b};
        // On a convex corner the two normals spread apart and leave a gap for this wedge to fill.
        // On a reflex corner they converge, so the neighbouring strips already overlap.
        if (Cross(e0, e1) > 0) {
            indices.insert(indices.end(), {loopIndices[i], a, b});  // closes a convex corner
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Both outer ends must carry this edge's own normal where corners are sharp, hence `out`
        // at its start and `in` at its end; the strip then keeps an even width.
        indices.insert(indices.end(), {loopIndices[i], loopIndices[j], fringe[i].out, fringe[i].out,
                                       loopIndices[j], fringe[j].in});
    }
}

SpriteBuilder& SpriteBuilder::AddPolygon(std::span<const Vec2> contour, Rgba colour) {
    const std::vector<Vec2> pts = CleanContour(contour);
    // The area test also rejects three or more distinct points lying on one line, which would
    // leave nothing to fill.
    if (pts.size() < 3 || std::fabs(SignedArea(pts)) <= kEpsilon) {
        Debug::LogWarning("Shapes:: polygon skipped: fewer than three distinct points");
        return *this;
    }
    // Triangulate numbers points from zero, while the mesh may already hold earlier parts. The new
    // vertices are appended in order, so point t sits at base + t.
    const auto base = static_cast<uint32_t>(vertices.size());
    std::vector<uint32_t> loop(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        loop[i] = AddVertex(pts[i], colour);
    }
    for (uint32_t t : Triangulate(pts)) {
        indices.push_back(base + t);
    }
    // Uses the cleaned points, whose counter-clockwise order puts the interior on the left as
    // AddFringe requires.
    AddFringe(pts, loop, colour);
    return *this;
}

SpriteBuilder& SpriteBuilder::AddRing(std::span<const Vec2> outer, std::span<const Vec2> inner,
                                      Rgba colour) {
    if (outer.size() != inner.size() || outer.size() < 3) {
        Debug::LogWarning("Shapes:: ring skipped: contours must have the same number of points");
        return *this;
    }
    const size_t n = outer.size();
    // Contours are copied without removing repeated points, since dropping one from a single side
    // would shift the pairing of outer and inner points.
    std::vector<Vec2> o(outer.begin(), outer.end()), in(inner.begin(), inner.end());
    // Both contours are reversed together: n - 1 - i is applied to each, so facing points keep
    // facing each other.
    if (SignedArea(o) < 0) {
        std::reverse(o.begin(), o.end());
        std::reverse(in.begin(), in.end());
    }
    std::vector<uint32_t> oi(n), ii(n);
    for (size_t i = 0; i < n; ++i) {
        oi[i] = AddVertex(o[i], colour);
    }
    for (size_t i = 0; i < n; ++i) {
        ii[i] = AddVertex(in[i], colour);
    }
    // The two halves of each band quad are listed apart: SDL's software renderer fills a
    // pair of adjacent triangles forming an axis-aligned rectangle as a rectangle, whose
    // rounding leaves a hairline gap against the neighbouring triangles.
    for (size_t i = 0; i < n; ++i) {
        // The outer edge plus inner point i makes the first half of each quad; the second loop
        // adds the half along the inner edge. Together they give 2n triangles with the same
        // winding.
        indices.insert(indices.end(), {oi[i], oi[(i + 1) % n], ii[i]});
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        indices.insert(indices.end(), {ii[i], oi[j], ii[j]});
    }
    AddFringe(o, oi, colour);
    // The hole's edge, walked clockwise so that the band lies to its left.
    std::reverse(in.begin(), in.end());
    // The indices are reversed with the points so that each entry still names the vertex at its
    // position.
    std::reverse(ii.begin(), ii.end());
    AddFringe(in, ii, colour);
    return *this;
}

SpriteBuilder& SpriteBuilder::AddCircle(Vec2 centre, float radius, Rgba colour, int segments) {
    const int n = segments == kBySize ? SegmentsFor(radius) : segments;
    const std::vector<Vec2> pts = CircleContour(centre, radius, n);
    return AddPolygon(pts, colour);
}

SpriteBuilder& SpriteBuilder::AddCircleRing(Vec2 centre, float radius, float thickness, Rgba colour,
                                            int segments) {
    // A band as thick as the radius leaves no hole, and a thicker one would give the inner contour
    // a negative radius, so a full disc is drawn.
    if (thickness >= radius) {
        return AddCircle(centre, radius, colour, segments);
    }
    // One count, chosen from the larger outer radius, serves both circles because AddRing needs
    // matching points.
    const int n = segments == kBySize ? SegmentsFor(radius) : segments;
    const std::vector<Vec2> o = CircleContour(centre, radius, n);
    const std::vector<Vec2> i = CircleContour(centre, radius - thickness, n);
    return AddRing(o, i, colour);
}

SpriteBuilder& SpriteBuilder::AddRoundedRect(Vec2 centre, Vec2 size, float radius, Rgba colour) {
    // Applies the same limit as RoundedRectPoints before choosing the chord count, so an oversized
    // radius does not buy segments for an arc that is never drawn.
    const float drawn = std::min({radius, size.x / 2, size.y / 2});
    const std::vector<Vec2> pts =
        RoundedRectContour(centre, size, radius, CornerSteps(drawn * pixelsPerUnit));
    return AddPolygon(pts, colour);
}

SpriteBuilder& SpriteBuilder::AddLine(Vec2 a, Vec2 b, float thickness, Rgba colour) {
    const Vec2 dir = Normalized(b - a);
    // `side` points left of the stroke, so the corners below run counter-clockwise. From (0, 0) to
    // (10, 0) with thickness 2 they are (0, -1), (10, -1), (10, 1), (0, 1). Equal ends give no
    // direction, and AddPolygon then skips the collapsed shape with a warning.
    const Vec2 side = Vec2{-dir.y, dir.x} * (thickness / 2);
    const Vec2 pts[4] = {a - side, b - side, b + side, a + side};
    return AddPolygon(pts, colour);
}

SpriteBuilder& SpriteBuilder::AddRoundLine(Vec2 a, Vec2 b, float thickness, Rgba colour) {
    const float r = thickness / 2;
    const Vec2 d = b - a;
    // Equal ends have no heading; zero is used, and the two half circles join into a dot of
    // diameter `thickness`.
    const float heading = d.Length() > kEpsilon ? std::atan2(d.y, d.x) : 0;
    const int steps = ArcSegments(r * pixelsPerUnit, kPi);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(2 * (steps + 1)));
    // Half a circle around b, then half a circle around a, counter-clockwise.
    for (const auto& [end, from] :
         {std::pair{b, heading - kPi / 2}, std::pair{a, heading + kPi / 2}}) {
        for (int s = 0; s <= steps; ++s) {
            const float t = from + kPi * static_cast<float>(s) / static_cast<float>(steps);
            pts.push_back(end + Vec2{std::cos(t), std::sin(t)} * r);
        }
    }
    return AddPolygon(pts, colour);
}

// Copies the mesh, so the builder can be extended and built again without changing earlier
// sprites; each build gets a new id. `size` is taken as given, while `reach` is measured from the
// vertices and may exceed half of it.
SpritePtr SpriteBuilder::Build(std::string name, Vec2 size) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->size = size;
    sprite->vertices = vertices;
    sprite->indices = indices;
    for (const SpriteVertex& v : vertices) {
        sprite->reach.x = std::max(sprite->reach.x, std::fabs(v.pos.x));
        sprite->reach.y = std::max(sprite->reach.y, std::fabs(v.pos.y));
    }
    sprite->id = NextSpriteId();
    return sprite;
}

// The farther side on each axis sets the size, because bounds are centred on the pivot: a mesh
// from x = -2 to x = 5 gets width 10.
SpritePtr SpriteBuilder::Build(std::string name) const {
    float hx = 0, hy = 0;
    for (const SpriteVertex& v : vertices) {
        hx = std::max(hx, std::fabs(v.pos.x));
        hy = std::max(hy, std::fabs(v.pos.y));
    }
    return Build(std::move(name), {hx * 2, hy * 2});
}

std::vector<Vec2> DiamondContour(Vec2 centre, float width, float height) {
    return {centre + Vec2{0, -height / 2}, centre + Vec2{width / 2, 0},
            centre + Vec2{0, height / 2}, centre + Vec2{-width / 2, 0}};
}

std::vector<Vec2> CircleContour(Vec2 centre, float radius, int segments) {
    // Fewer than three points would enclose no area, so smaller counts are raised to a triangle.
    // The first point is not repeated at the end.
    const int n = std::max(segments, 3);
    std::vector<Vec2> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out[static_cast<size_t>(i)] = centre + Vec2{std::cos(t), std::sin(t)} * radius;
    }
    return out;
}

std::vector<Vec2> RoundedRectContour(Vec2 centre, Vec2 size, float radius, int cornerSteps) {
    // A positive radius gets at least one chord, which bevels the corner; with zero steps the
    // single arc point would skew the outline instead.
    return RoundedRectPoints(centre, size, radius, radius > 0 ? std::max(cornerSteps, 1) : 0);
}

SpritePtr MakePolygonSprite(std::string name, std::span<const Vec2> contour, Rgba colour,
                            Vec2 size) {
    SpriteBuilder b;
    b.AddPolygon(contour, colour);
    return Finish(std::move(name), b, size);
}

SpritePtr MakeDiamond(std::string name, float width, float height, Rgba colour) {
    SpriteBuilder b;
    b.AddPolygon(DiamondContour({}, width, height), colour);
    return Finish(std::move(name), b, {width, height});
}

SpritePtr MakeDiamondOutline(std::string name, float width, float height, float thickness,
                             Rgba colour) {
    // Moving each edge of a rhombus inward by `thickness` gives the same rhombus scaled.
    const float a = width / 2, b = height / 2;
    // This is the distance from the centre to an edge. With width 80, height 60 and thickness 6 it
    // is 40 * 30 / 50 = 24, so k = 1 - 6 / 24 = 0.75 and the hole measures 60 by 45.
    const float apothem = a * b / std::sqrt(a * a + b * b);
    const float k = apothem > 0 ? 1 - thickness / apothem : 0;
    // The hole has shrunk away, or the diamond has no apothem, so the filled shape is made.
    if (k <= 0) {
        return MakeDiamond(std::move(name), width, height, colour);
    }
    SpriteBuilder builder;
    builder.AddRing(DiamondContour({}, width, height), DiamondContour({}, width * k, height * k),
                    colour);
    return Finish(std::move(name), builder, {width, height});
}

SpritePtr MakeCircle(std::string name, float diameter, Rgba colour, int segments) {
    SpriteBuilder b;
    b.AddCircle({}, diameter / 2, colour, segments);
    return Finish(std::move(name), b, {diameter, diameter});
}

SpritePtr MakeRing(std::string name, float diameter, float thickness, Rgba colour, int segments) {
    SpriteBuilder b;
    b.AddCircleRing({}, diameter / 2, thickness, colour, segments);
    return Finish(std::move(name), b, {diameter, diameter});
}

SpritePtr MakeRoundedRect(std::string name, float width, float height, float radius, Rgba colour) {
    SpriteBuilder b;
    b.AddRoundedRect({}, {width, height}, radius, colour);
    return Finish(std::move(name), b, {width, height});
}

SpritePtr MakeRoundedRectOutline(std::string name, float width, float height, float radius,
                                 float thickness, Rgba colour) {
    // Borders from opposite sides meet or overlap, which would leave the inner rectangle with no
    // positive size.
    if (thickness * 2 >= std::min(width, height)) {
        return MakeRoundedRect(std::move(name), width, height, radius, colour);
    }
    // Both contours get the same number of points so that point i faces point i; an inner
    // corner of radius zero repeats its point.
    const int steps = CornerSteps(radius);
    const std::vector<Vec2> outer = RoundedRectPoints({}, {width, height}, radius, steps);
    // Reducing the radius by the thickness keeps the arcs concentric and the band even around
    // corners: radius 8 with thickness 3 gives 5 inside. A thickness above the radius gives square
    // inner corners.
    const std::vector<Vec2> inner =
        RoundedRectPoints({}, {width - 2 * thickness, height - 2 * thickness},
                          std::max(radius - thickness, 0.0f), steps);
    SpriteBuilder b;
    b.AddRing(outer, inner, colour);
    return Finish(std::move(name), b, {width, height});
}

SpritePtr MakeTextureSprite(std::string name, std::shared_ptr<const TextureData> texture,
                            Vec2 size) {
    // Unlike the other Make functions this one can return null, so callers must check the result.
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        Debug::LogWarning("Shapes:: texture sprite " + name + " has no texture");
        return nullptr;
    }
    SpriteBuilder b;
    const Vec2 h{size.x / 2, size.y / 2};
    const Vec2 quad[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    b.AddPolygon(quad, {1, 1, 1, 1});
    SpritePtr built = b.Build(std::move(name), size);
    // SpritePtr points to a const Sprite, so a mutable copy is needed to fill in texture
    // coordinates. It keeps the id of `built`, which is dropped on return.
    auto sprite = std::make_shared<Sprite>(*built);
    // Texture rows run top to bottom while sprite y runs up.
    for (SpriteVertex& v : sprite->vertices) {
        // For width 4, x from -2 to 2 maps to u from 0 to 1; the top edge maps to v = 0 and the
        // bottom to v = 1. Fringe vertices share the quad's positions and so sample the same edge
        // texels.
        v.uv = {size.x > 0 ? v.pos.x / size.x + 0.5f : 0, size.y > 0 ? 0.5f - v.pos.y / size.y : 0};
    }
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
