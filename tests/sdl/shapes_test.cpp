// Shape meshes: the filled area matches the polygon whatever its winding or concavity, every
// outer edge has its fringe, and every sprite has its own id.
#include "engine/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using engine::SpritePtr;
using engine::Vec2;

// Twice the signed area of the triangle spanned by a and b: positive when b lies counterclockwise
// from a, zero when they are in line.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Area of the opaque triangles (those not touching a fringe vertex).
float FilledArea(const engine::Sprite& s) {
    float area = 0;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const auto& a = s.vertices[s.indices[i]];
        const auto& b = s.vertices[s.indices[i + 1]];
        const auto& c = s.vertices[s.indices[i + 2]];
        // One clear corner is enough to make a triangle part of the fringe, so the shape's own
        // colour must have some alpha to be counted.
        if (a.color.a == 0 || b.color.a == 0 || c.color.a == 0) {
            continue;
        }
        // The absolute value makes the winding of a triangle irrelevant. Overlapping triangles
        // would be counted twice, so a bad triangulation shows up as too much area.
        area += std::fabs(Cross(b.pos - a.pos, c.pos - a.pos)) / 2;
    }
    return area;
}

struct AreaCase {
    const char* label;
    SpritePtr sprite;
    float area;
};

// Builds new sprites on every call, each with the area worked out by hand from its outline.
std::vector<AreaCase> AreaCases() {
    // A 2x2 square without its top-right 1x1 quarter; the corner at (1, 1) is the concave one.
    const Vec2 l[6] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // an L, area 3
    std::vector<Vec2> clockwise(std::begin(l), std::end(l));
    std::reverse(clockwise.begin(), clockwise.end());
    const float pi = 3.14159265f;
    const float n = 48;
    // 24 * sin(7.5 degrees) is about 3.133, a little under pi, because the straight sides cut
    // inside the circle.
    const float circle = n / 2 * std::sin(2 * pi / n);  // polygon inscribed in radius 1
    // The diamond outline has area 2 and its sides lie 0.707 from the centre, so a 0.1 border
    // leaves a hole scaled by 1 - 0.141. The stroke is sqrt(5) long and 1 wide, plus two half
    // discs of radius 0.5, together pi / 4.
    return {
        {"diamond", engine::MakeDiamond("d", 2, 1, {}), 1.0f},
        {"concave L", engine::MakePolygonSprite("l", l, {}, {2, 2}), 3.0f},
        {"clockwise L", engine::MakePolygonSprite("l", clockwise, {}, {2, 2}), 3.0f},
        {"circle", engine::MakeCircle("c", 2, {}, 48), circle},
        {"ring", engine::MakeRing("r", 2, 0.5f, {}, 48), circle * (1 - 0.25f)},
        {"diamond outline", engine::MakeDiamondOutline("o", 2, 2, 0.1f, {}),
         2.0f * (1 - std::pow(1 - 0.1f * std::sqrt(2.0f), 2.0f))},
        {"square rounded rect", engine::MakeRoundedRect("q", 2, 1, 0, {}), 2.0f},
        {"rounded rect", engine::MakeRoundedRect("q", 200, 200, 50, {}),
         40000 - (1 - pi / 4) * 2500 * 4},
        {"round-ended stroke",
         engine::SpriteBuilder(100).AddRoundLine({-1, 0.5f}, {1, -0.5f}, 1, {}).Build("s"),
         std::sqrt(5.0f) + pi / 4},
        {"rect outline", engine::MakeRoundedRectOutline("q", 2, 2, 0, 0.25f, {}), 4 - 1.5f * 1.5f},
    };
}

TEST(Shapes, FilledAreaMatchesTheShape) {
    for (const AreaCase& c : AreaCases()) {
        ASSERT_NE(c.sprite, nullptr) << c.label;
        // The tolerance is one percent of the expected area, so a shape of area 1 and one of
        // nearly 38000 are judged alike.
        EXPECT_NEAR(FilledArea(*c.sprite), c.area, c.area * 0.01f) << c.label;
    }
}

// Sagitta of one chord of an n-gon inscribed in a circle of radius r.
float Sagitta(float r, int n) {
    // This is the gap between circle and chord at the chord's middle, where it is widest: with r
    // 100 and n 48 it is about 0.21.
    return r * (1 - std::cos(3.14159265f / static_cast<float>(n)));
}

TEST(Shapes, CircleSegmentsAreTheFewestWithinTheToleranceAndBounded) {
    int previous = 0;
    // The radii must stay in rising order, because each count is compared with the one before it.
    for (float r : {0.0f, 0.2f, 1.0f, 4.0f, 10.0f, 25.0f, 60.0f, 100.0f, 150.0f, 300.0f, 5000.0f}) {
        const int n = engine::CircleSegments(r);
        EXPECT_GE(n, previous) << r;
        EXPECT_GE(n, engine::kMinCircleSegments) << r;
        EXPECT_LE(n, engine::kMaxCircleSegments) << r;
        // At the upper bound the count can no longer grow, so the tolerance is not promised there.
        if (n < engine::kMaxCircleSegments) {
            EXPECT_LE(Sagitta(r, n), engine::kCurveTolerancePixels + 1e-4f) << r;
        }
        // One segment fewer would miss the tolerance, which proves n is the smallest that will do.
        // At the lower bound the count may be higher than needed.
        if (n > engine::kMinCircleSegments) {
            EXPECT_GT(Sagitta(r, n - 1), engine::kCurveTolerancePixels) << r;
        }
        previous = n;
    }
    // Pins a radius to each bound, since the checks in the loop hold for any count between them.
    EXPECT_EQ(engine::CircleSegments(5000), engine::kMaxCircleSegments);
    EXPECT_EQ(engine::CircleSegments(0.2f), engine::kMinCircleSegments);
    // An arc takes its share of the circle's segments, never none.
    EXPECT_EQ(engine::ArcSegments(100, 3.14159265f / 2), (engine::CircleSegments(100) + 3) / 4);
    EXPECT_EQ(engine::ArcSegments(100, 0), 1);
}

TEST(Shapes, DiscOutlineStaysWithinTheToleranceOfTheCircle) {
    for (float r : {3.0f, 20.0f, 75.0f, 200.0f}) {
        const SpritePtr s = engine::MakeCircle("disc", 2 * r, {1, 1, 1, 1});
        // Collects the opaque vertices in stored order, which has to run round the rim: neighbours
        // are taken as the ends of a chord. A centre vertex would fail the length check below.
        std::vector<Vec2> rim;
        for (const auto& v : s->vertices) {
            if (v.color.a > 0) {
                rim.push_back(v.pos);
            }
        }
        ASSERT_GE(rim.size(), 3u) << r;
        for (size_t i = 0; i < rim.size(); ++i) {
            const Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
            EXPECT_NEAR(a.Length(), r, 1e-3f * r) << r;
            const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            EXPECT_LE(r - mid.Length(), engine::kCurveTolerancePixels + 1e-3f) << r;
        }
    }
}

TEST(Shapes, FringeVerticesAreClearWithUnitNormalsPointingOut) {
    for (const AreaCase& c : AreaCases()) {
        int fringe = 0;
        for (const auto& v : c.sprite->vertices) {
            const bool isFringe = v.feather.x != 0 || v.feather.y != 0;
            // The two marks of a fringe vertex, an offset direction and zero alpha, must come
            // together or not at all.
            EXPECT_EQ(isFringe, v.color.a == 0) << c.label;
            if (!isFringe) {
                continue;
            }
            ++fringe;
            EXPECT_NEAR(v.feather.Length(), 1.0f, 1e-4f) << c.label;
        }
        // Without this count a shape with no fringe at all would pass.
        EXPECT_GT(fringe, 0) << c.label;
    }
    // On a centred convex shape the outward normal points away from the centre.
    const SpritePtr diamond = engine::MakeDiamond("d", 2, 1, {});
    for (const auto& v : diamond->vertices) {
        if (v.color.a == 0) {
            EXPECT_GT(v.pos.x * v.feather.x + v.pos.y * v.feather.y, 0);
        }
    }
}

TEST(Shapes, RingHoleFringePointsIntoTheHole) {
    const SpritePtr ring = engine::MakeRing("r", 2, 0.5f, {});
    int inward = 0;
    for (const auto& v : ring->vertices) {
        // 0.75 lies halfway between the hole's radius of 0.5 and the outer radius of 1, so only
        // the hole's own fringe is picked.
        if (v.color.a == 0 && v.pos.Length() < 0.75f) {
            // Out of the filled part means towards the centre here, so the product with the
            // position is negative.
            EXPECT_LT(v.pos.x * v.feather.x + v.pos.y * v.feather.y, 0);
            ++inward;
        }
    }
    EXPECT_GT(inward, 0);
}

TEST(Shapes, IndicesStayInRangeAndIdsAreFresh) {
    std::set<uint64_t> ids;
    for (const AreaCase& c : AreaCases()) {
        EXPECT_EQ(c.sprite->indices.size() % 3, 0u) << c.label;
        for (uint32_t i : c.sprite->indices) {
            EXPECT_LT(i, c.sprite->vertices.size()) << c.label;
        }
        // insert reports false for an id already in the set. Several cases share a name, such as
        // \"q\", so the id cannot come from the name alone.
        EXPECT_TRUE(ids.insert(c.sprite->id).second) << c.label;
    }
}

TEST(Shapes, DegenerateInputGivesAnEmptySprite) {
    const Vec2 line[3] = {{0, 0}, {1, 1}, {2, 2}};
    // The three points are in line and enclose nothing. The result is a sprite without triangles,
    // not a null pointer.
    const SpritePtr s = engine::MakePolygonSprite("line", line, {}, {1, 1});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->indices.empty());
}

TEST(Shapes, BuilderCombinesPartsAndSizesToFit) {
    engine::SpriteBuilder b;
    b.AddCircle({-1, 0}, 0.5f, {1, 0, 0, 1}).AddLine({0, -2}, {0, 2}, 0.2f, {0, 1, 0, 1});
    const SpritePtr s = b.Build("icon");
    // The size is centred on the origin: the circle reaches x -1.5, so the width is 2 * 1.5 = 3
    // although nothing reaches beyond 0.1 on the right.
    EXPECT_NEAR(s->size.x, 3.0f, 1e-4f);
    EXPECT_NEAR(s->size.y, 4.0f, 1e-4f);
    const float circle = FilledArea(*engine::MakeCircle("c", 1, {}));
    // The circle ends at x -0.5 and the line starts at -0.1, so they do not overlap and the areas
    // simply add up.
    EXPECT_NEAR(FilledArea(*s), circle + 0.2f * 4, 0.01f);
}

TEST(Shapes, TextureSpriteMapsCornersToTextureCorners) {
    auto tex = std::make_shared<engine::TextureData>();
    tex->width = tex->height = 2;
    // 2 x 2 pixels of 4 bytes each.
    tex->rgba.assign(16, 255);
    const SpritePtr s = engine::MakeTextureSprite("t", tex, {4, 2});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture, tex);
    for (const auto& v : s->vertices) {
        // Positions have y up but texture rows run down, so the top edge takes v 0.
        if (v.pos.x < 0 && v.pos.y > 0) {
            EXPECT_FLOAT_EQ(v.uv.x, 0);  // top-left of the quad is the first texel row
            EXPECT_FLOAT_EQ(v.uv.y, 0);
        }
        if (v.pos.x > 0 && v.pos.y < 0) {
            EXPECT_FLOAT_EQ(v.uv.x, 1);
            EXPECT_FLOAT_EQ(v.uv.y, 1);
        }
    }
    EXPECT_EQ(engine::MakeTextureSprite("none", nullptr, {1, 1}), nullptr);
}

}  // namespace
