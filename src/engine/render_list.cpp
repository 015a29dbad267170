// Gathering a frame's draw list. World matrices are composed top-down during the one walk
// over the tree, and the sort carries the tree position as its last key, so equal layers and
// orders keep tree order (a stable sort without the temporary buffer std::stable_sort needs).
#include "engine/render_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/render_settings.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_layout.h"

namespace engine {
namespace {

// FNV-1a over the bytes of plain values: cheap, and a 64-bit digest makes an unnoticed
// change as unlikely as it gets.
class Digest {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof value);
    }
    void Add(const std::string& text) {
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    // Floats by value, so that -0 and 0 (which draw alike) sign alike: a rotation passing
    // a quadrant flips the signs of a collapsed matrix's zeros.
    void Add(float f) {
        f += 0.0f;
        Bytes(&f, sizeof f);
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Rect& r) {
        for (const float f : {r.x, r.y, r.width, r.height}) {
            Add(f);
        }
    }
    void Add(const Affine& m) {
        for (const float f : {m.a, m.b, m.c, m.d, m.tx, m.ty, m.tz}) {
            Add(f);
        }
    }
    void Add(const Rgba& c) {
        for (const float f : {c.r, c.g, c.b, c.a}) {
            Add(f);
        }
    }
    void Add(const Sprite* sprite) {
        Add(sprite ? sprite->id : 0);
        Add(sprite && sprite->texture ? sprite->texture->id : 0);
    }
    uint64_t Value() const { return hash; }

private:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash = (hash ^ p[i]) * 0x100000001b3ULL;
        }
    }
    uint64_t hash = 0xcbf29ce484222325ULL;
};

// Whether a flat face or sprite lands wholly off the screen (a panel parked below it until it
// slides in, say). Text is left alone: its lines may spill past its rect.
bool OffScreen(const UIDrawItem& item, float screenWidth, float screenHeight) {
    const Rect& r = item.local;
    Vec2 half{r.width * 0.5f, r.height * 0.5f};
    if (item.kind == UIDrawKind::Sprite) {
        const Sprite& sprite = *item.sprite;
        if (sprite.size.x <= 0 || sprite.size.y <= 0) {
            return true;  // draws nothing
        }
        // The mesh may reach past its bounds; scaled into the rect as the drawer scales it.
        const Vec2 reach =
            sprite.reach.x > 0 || sprite.reach.y > 0 ? sprite.reach : sprite.size * 0.5f;
        float kx = r.width / sprite.size.x, ky = r.height / sprite.size.y;
        if (item.preserveAspect) {
            kx = ky = std::min(kx, ky);
        }
        half = {reach.x * kx, reach.y * ky};
    } else if (item.kind != UIDrawKind::Rect) {
        return false;
    }
    const Affine& m = item.toScreen;
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    const Vec3 c = m.Apply({cx, cy, 0});
    const float ex = std::fabs(m.a) * half.x + std::fabs(m.c) * half.y;
    const float ey = std::fabs(m.b) * half.x + std::fabs(m.d) * half.y;
    constexpr float kFringe = 4;  // anti-aliased edges reach a pixel or so out
    return c.x + ex < -kFringe || c.x - ex > screenWidth + kFringe || c.y + ey < -kFringe ||
           c.y - ey > screenHeight + kFringe;
}

}  // namespace

void RenderList::Clear() {
    stillCount = 0;
    gathered.clear();
    lastGathered.clear();
    world.clear();
    keys.clear();
    ui.clear();
    kept = false;
}

void RenderList::Build(Engine& engine) {
    const Camera* cam = Camera::main();
    cull = cam != nullptr && cam->orthographicSize > 0;
    if (cull) {
        // The whole screen, insets too (the world draws on under them), and a little more.
        const Vec3 lo = cam->ScreenToWorldPoint({0, 0, 0});
        const Vec3 hi = cam->ScreenToWorldPoint(
            {static_cast<float>(engine.screenWidth), static_cast<float>(engine.screenHeight), 0});
        const float pad = cam->orthographicSize * 0.02f;
        viewMin = {lo.x - pad, lo.y - pad};
        viewMax = {hi.x + pad, hi.y + pad};
    }
    // The last gathering's subtrees hold for the same engine, layers and view only.
    const int lastStillLayers = stillLayers;
    stillLayers = engine.Render().StillLayerCount();
    const uint32_t engineTag = engine.Registry().Tag();
    const bool keep = keepSubtrees && kept && keptEngine == engineTag &&
                      keptLayers == engine.Render().revision && lastStillLayers == stillLayers &&
                      keptCull == cull && (!cull || (keptMin == viewMin && keptMax == viewMax));
    epoch = engine.TakePictureEpoch();
    lastGathered.swap(gathered);
    gathered.clear();
    ui.clear();
    walked = 0;
    keptRanges.clear();
    Digest tree;
    tree.Add(stillLayers);
    for (const auto& root : engine.Roots()) {
        // A root's place is its place in the whole gathering.
        if (const uint64_t still = CollectWorld(*root, Affine{}, {keep, keptEpoch, 0, 0})) {
            tree.Add(still);
        }
    }
    kept = true;
    keptEngine = engineTag;
    keptEpoch = epoch;
    keptLayers = engine.Render().revision;
    keptCull = cull;
    keptMin = viewMin;
    keptMax = viewMax;

    // The still part is sorted again only when its items changed: equal digests hold the same
    // sprites in the same places and order.
    const uint64_t stillTree = tree.Value();
    if (!(keep && stillTree == lastStillTree && stillCount <= world.size())) {
        world.clear();
        SortInto(0, stillLayers);
        stillCount = world.size();
    } else {
        world.resize(stillCount);
    }
    stillChange.reset();
    if (keep && stillTree != lastStillTree) {
        stillChange = StillChangeBox();
    }
    lastStillTree = stillTree;
    SortInto(stillLayers, std::numeric_limits<int>::max());

    const auto screenW = static_cast<float>(engine.screenWidth);
    const auto screenH = static_cast<float>(engine.screenHeight);
    const float textScale = engine.Render().textScale;
    WalkUI(engine, [this, screenW, screenH, textScale](Canvas& canvas, const GameObject& obj,
                                                       const UILayout& layout) {
        const float s = canvas.scaleFactor();
        const Affine toScreen = Affine{s, 0, 0, s, 0, 0, 0} * layout.toCanvas;
        if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0) {
            return;  // scaled to nothing (a closed window, say): draws nothing, however it turns
        }
        for (const auto& c : obj.Components()) {
            const Graphic* graphic = AsGraphic(*c);
            if (!graphic || !graphic->enabled()) {
                continue;
            }
            UIDrawItem item;
            item.toScreen = toScreen;
            item.local = layout.local;
            item.color = graphic->color->WithAlpha(graphic->color->a * layout.alpha);
            item.pixelsPerUnit = s;
            if (item.color.a <= 0) {
                continue;
            }
            if (c->drawRole() == Component::DrawRole::UIImage) {
                const auto* image = static_cast<const Image*>(graphic);
                item.kind = image->sprite ? UIDrawKind::Sprite : UIDrawKind::Rect;
                item.sprite = image->sprite.get();
                item.preserveAspect = image->preserveAspect;
            } else {
                const auto* text = static_cast<const Text*>(graphic);
                if (text->text->empty()) {
                    continue;
                }
                item.kind = UIDrawKind::Text;
                item.text = text;
                item.fontSize = text->fontSize * textScale;
            }
            if (OffScreen(item, screenW, screenH)) {
                continue;
            }
            ui.push_back(item);
        }
    });
    previousStill = stillSignature;
    Sign(engine, stillTree);
}

WorldBox RenderList::StillChangeBox() {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    WorldBox box{{kInf, kInf}, {-kInf, -kInf}};
    auto grow = [&box, this](const WorldDrawItem& item) {
        if (item.layer < stillLayers) {
            box.min.x = std::min(box.min.x, item.world.tx - item.extent.x);
            box.min.y = std::min(box.min.y, item.world.ty - item.extent.y);
            box.max.x = std::max(box.max.x, item.world.tx + item.extent.x);
            box.max.y = std::max(box.max.y, item.world.ty + item.extent.y);
        }
    };
    // This gathering's kept ranges are in order; the last one's places are sorted first.
    uint32_t next = 0;
    for (const KeptRange& r : keptRanges) {
        for (; next < r.at; ++next) {
            grow(gathered[next]);
        }
        next = r.at + (r.to - r.from);
    }
    for (; next < gathered.size(); ++next) {
        grow(gathered[next]);
    }
    std::sort(keptRanges.begin(), keptRanges.end(),
              [](const KeptRange& a, const KeptRange& b) { return a.from < b.from; });
    next = 0;
    for (const KeptRange& r : keptRanges) {
        for (; next < r.from; ++next) {
            grow(lastGathered[next]);
        }
        next = std::max(next, r.to);
    }
    for (; next < lastGathered.size(); ++next) {
        grow(lastGathered[next]);
    }
    return box;
}

uint64_t RenderList::CollectWorld(const GameObject& obj, const Affine& parent, const Parent& from) {
    // A list that keeps nothing writes no memo: another list's stay as they are.
    GameObject::PictureMemo scratch;
    GameObject::PictureMemo& memo = keepSubtrees ? obj.Memo() : scratch;
    const auto begin = static_cast<uint32_t>(gathered.size());
    // The memo tells where the subtree's items lie in the last gathering when its place in
    // its parent's block was written with the block the last gathering holds.
    const bool known = from.keep && memo.built == from.layout;
    const uint32_t lastBegin = from.lastBegin + memo.offset;
    memo.built = epoch;
    memo.offset = begin - from.begin;
    if (known && memo.below <= keptEpoch) {
        // Nothing marked at or below since the last gathering: its items stand, and the
        // places of everything below it in its block.
        gathered.insert(gathered.end(), lastGathered.begin() + lastBegin,
                        lastGathered.begin() + lastBegin + memo.count);
        if (memo.count > 0) {
            keptRanges.push_back({lastBegin, lastBegin + memo.count, begin});
        }
        return memo.still;
    }
    ++walked;
    // Below an object that did not move, the children's matrices are those of the last
    // gathering; their places are in the block this object was last walked with.
    const Parent below{known && memo.moved <= keptEpoch, memo.walked, lastBegin, begin};
    memo.walked = epoch;
    Digest d;
    bool anyStill = false;
    if (obj.activeSelf()) {
        const Affine m = parent * obj.transform().LocalMatrix();
        if (obj.HasWorldSprite()) {
            for (const auto& c : obj.Components()) {
                if (c->drawRole() != Component::DrawRole::WorldSprite) {
                    continue;
                }
                const auto* r = static_cast<const SpriteRenderer*>(c.get());
                Vec2 extent;
                if (r->enabled() && r->sprite && r->color->a > 0 &&
                    Visible(*r->sprite, m, extent)) {
                    const WorldDrawItem item{r->sprite.get(), m,
                                             r->color,        r->SortingLayerIndex(),
                                             r->sortingOrder, extent};
                    gathered.push_back(item);
                    if (item.layer < stillLayers) {
                        d.Add(item.sprite);
                        d.Add(item.world);
                        d.Add(item.color);
                        d.Add(item.layer);
                        d.Add(item.order);
                        anyStill = true;
                    }
                }
            }
        }
        for (const auto& child : obj.children()) {
            if (const uint64_t still = CollectWorld(*child, m, below)) {
                d.Add(still);
                anyStill = true;
            }
        }
    }
    memo.count = static_cast<uint32_t>(gathered.size()) - begin;
    const uint64_t still = anyStill ? (d.Value() | 1) : 0;
    memo.still = still;
    return still;
}

bool RenderList::Visible(const Sprite& sprite, const Affine& m, Vec2& extent) const {
    if (m.a * m.d - m.b * m.c == 0) {
        return false;  // scaled to nothing, as a hidden hint marker is
    }
    const Vec2 reach = sprite.reach.x > 0 || sprite.reach.y > 0 ? sprite.reach : sprite.size * 0.5f;
    const float ex = std::fabs(m.a) * reach.x + std::fabs(m.c) * reach.y;
    const float ey = std::fabs(m.b) * reach.x + std::fabs(m.d) * reach.y;
    extent = {ex, ey};
    if (!cull) {
        return true;
    }
    return m.tx + ex >= viewMin.x && m.tx - ex <= viewMax.x && m.ty + ey >= viewMin.y &&
           m.ty - ey <= viewMax.y;
}

void RenderList::Sign(Engine& engine, uint64_t stillTree) {
    Digest d;
    d.Add(engine.screenWidth);
    d.Add(engine.screenHeight);
    for (const int inset : {engine.safeArea.top, engine.safeArea.right, engine.safeArea.bottom,
                            engine.safeArea.left}) {
        d.Add(inset);
    }
    if (const Camera* cam = Camera::main()) {
        d.Add(cam->transform().position());
        d.Add(cam->orthographicSize.get());
        d.Add(cam->backgroundColor.get());
    }
    // The still items in tree order with their layers and orders: the same digest, the same
    // items drawn in the same order.
    d.Add(stillCount);
    d.Add(stillTree);
    stillSignature = d.Value();
    d.Add(world.size());
    for (const WorldDrawItem& item : LiveWorld()) {
        d.Add(item.sprite);
        d.Add(item.world);
        d.Add(item.color);
    }
    d.Add(ui.size());
    for (const UIDrawItem& item : ui) {
        d.Add(item.kind);
        d.Add(item.toScreen);
        d.Add(item.local);
        d.Add(item.color);
        d.Add(item.pixelsPerUnit);
        d.Add(item.sprite);
        d.Add(item.preserveAspect);
        if (item.text) {
            d.Add(item.text->text.get());
            d.Add(item.fontSize);
            d.Add(item.text->bold.get());
            d.Add(item.text->alignment.get());
        }
    }
    signature = d.Value();
}

void RenderList::SortInto(int from, int to) {
    keys.clear();
    bool sorted = true;
    for (size_t i = 0; i < gathered.size(); ++i) {
        const WorldDrawItem& it = gathered[i];
        if (it.layer < from || it.layer >= to) {
            continue;
        }
        const auto order = static_cast<uint32_t>(static_cast<int64_t>(it.order) + 0x80000000LL);
        const SortKey key{(static_cast<int64_t>(it.layer) << 32) | order, static_cast<uint32_t>(i)};
        sorted = sorted && (keys.empty() || keys.back().primary <= key.primary);
        keys.push_back(key);
    }
    if (!sorted) {
        std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
            return a.primary != b.primary ? a.primary < b.primary : a.index < b.index;
        });
    }
    for (const SortKey& key : keys) {
        world.push_back(gathered[key.index]);
    }
}

}  // namespace engine
