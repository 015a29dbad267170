// The finger sprite: an outline pass in a dark ink, then the same shapes a little smaller in
// white, built upward from the fingertip at the pivot.
#include "assets/finger_art.h"

#include "engine/shapes.h"

namespace {

struct Part {
    engine::Vec2 centre;
    engine::Vec2 size;
    float radius;
};

constexpr Part kParts[] = {
    {{0.0f, 0.24f}, {0.17f, 0.5f}, 0.085f},    // index finger, tip at the bottom
    {{0.12f, 0.6f}, {0.46f, 0.36f}, 0.12f},    // palm
    {{0.17f, 0.43f}, {0.14f, 0.2f}, 0.07f},    // folded middle finger
    {{0.31f, 0.45f}, {0.13f, 0.18f}, 0.065f},  // folded ring finger
    {{-0.12f, 0.55f}, {0.12f, 0.26f}, 0.06f},  // thumb
};

}  // namespace

engine::SpritePtr MakeFingerSprite(float pixelsPerUnit) {
    constexpr engine::Rgba kInk = engine::Rgba::Hex(0x2B2D42);
    constexpr engine::Rgba kSkin = engine::Rgba::Hex(0xFFFFFF);
    constexpr float kEdge = 0.035f;
    engine::SpriteBuilder b(pixelsPerUnit);
    for (const Part& p : kParts) {
        b.AddRoundedRect(p.centre, {p.size.x + 2 * kEdge, p.size.y + 2 * kEdge}, p.radius + kEdge,
                         kInk);
    }
    for (const Part& p : kParts) {
        b.AddRoundedRect(p.centre, p.size, p.radius, kSkin);
    }
    return b.Build("Finger");
}
