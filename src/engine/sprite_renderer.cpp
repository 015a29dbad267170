/*
 * Hands out sprite ids, turns a renderer's sorting layer name into a cached index, and computes
 * the world-space box of its sprite.
 */
#include "engine/sprite_renderer.h"

#include <algorithm>
#include <atomic>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_settings.h"

namespace engine {

uint64_t NextSpriteId() {
    // Counting starts at 1, so 0 stays the id of a sprite or texture that was given none; the
    // atomic keeps ids distinct across threads.
    static std::atomic<uint64_t> next{1};
    return next++;
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    layerName = name;
    // Forces a fresh look-up, since a rename leaves the settings' revision unchanged.
    layerIndex = -1;
    MarkPictureChanged(this);
}

int SpriteRenderer::SortingLayerIndex() const {
    Engine* e = Engine::Current();
    if (!e) {
        return 0;
    }
    if (layerIndex < 0 || layerRevision != e->Render().revision) {
        layerIndex = e->Render().LayerIndex(layerName);
        layerRevision = e->Render().revision;
    }
    return layerIndex;
}

Box SpriteRenderer::bounds() const {
    const Affine m = transform().WorldMatrix();
    if (!sprite) {
        return {m.Apply({0, 0, 0}), {0, 0, 0}};
    }
    const Vec2 h{sprite->size.x / 2, sprite->size.y / 2};
    const Vec3 corners[4] = {m.Apply({-h.x, -h.y, 0}), m.Apply({h.x, -h.y, 0}),
                             m.Apply({-h.x, h.y, 0}), m.Apply({h.x, h.y, 0})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // Rotation can make any corner the extreme: a 2 by 2 sprite turned 45 degrees at scale 1 gets
    // half extents of about 1.41.
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {{(minX + maxX) / 2, (minY + maxY) / 2, corners[0].z},
            {(maxX - minX) / 2, (maxY - minY) / 2, 0}};
}

}  // namespace engine
