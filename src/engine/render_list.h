// RenderList: what one frame draws, gathered from the engine in draw order and independent of
// any backend. World sprites come sorted by (sorting layer, sorting order, tree order); UI
// images and texts follow in WalkUI order, in window pixels. Buffers keep their capacity, so a
// steady scene gathers without allocating. The items point into the scene: build and draw in
// the same frame, never keep them past the next Step. Sprites outside the camera's view and
// sprites scaled to nothing are not gathered.
//
// A subtree nothing marked since the last gathering (GameObject::MarkPicture) is not walked
// again: its items and the digest of its still items are taken from that gathering, and the
// still part is sorted again only when its digest changed. So a frame in which a carried
// group moves costs the group, not the board under it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/affine.h"
#include "engine/math.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"

namespace engine {

class Engine;
class GameObject;
class Text;

struct WorldDrawItem {
    const Sprite* sprite = nullptr;
    Affine world;  // sprite units to world units
    Rgba color;
    int layer = 0;
    int order = 0;
    // Half the size of the world box around (world.tx, world.ty) the sprite reaches: kept with
    // the item, so a region can be told after its sprite is gone.
    Vec2 extent;
};

// A box in world units.
struct WorldBox {
    Vec2 min, max;
};

enum class UIDrawKind { Rect, Sprite, Text };

struct UIDrawItem {
    UIDrawKind kind = UIDrawKind::Rect;
    Affine toScreen;          // element units to window pixels (origin bottom-left, y up)
    Rect local;               // the element's rectangle in element units
    Rgba color;               // alpha already multiplied by the layout alpha
    float pixelsPerUnit = 1;  // the canvas scale factor, for sizing text
    const Sprite* sprite = nullptr;
    bool preserveAspect = false;
    const Text* text = nullptr;
    float fontSize = 0;  // the text's size times the engine's text scale
};

class RenderList {
public:
    void Build(Engine& engine);
    void Clear();
    // False: every Build walks everything and leaves the objects' memos alone (a reference
    // drawing beside a list that keeps).
    bool keepSubtrees = true;
    // Objects the last Build walked (those of kept subtrees are not): for tests and benchmarks.
    size_t Walked() const { return walked; }

    // A digest of everything the last Build gathered that decides the picture: items,
    // matrices, colours, sprites and textures, texts, the camera's view and background and
    // the screen size. Equal signatures draw equal frames, so a frame whose signature
    // matches the one on screen need not be drawn or presented.
    uint64_t Signature() const { return signature; }
    // The same for the still part alone (the world items of the still layers, with the
    // camera's view, its background and the screen): equal still signatures draw the still
    // part alike, so a kept picture of it may stand in for drawing it.
    uint64_t StillSignature() const { return stillSignature; }
    // The still signature of the gathering before, and the world box outside which the still
    // part looks as it did then (its items that changed, came or went, before and after);
    // none when the change is not known to be local (the first gathering, a new view).
    uint64_t PreviousStillSignature() const { return previousStill; }
    const std::optional<WorldBox>& StillChange() const { return stillChange; }

    std::span<const WorldDrawItem> World() const { return world; }
    // The world items split where the still layers end: the still part draws first.
    std::span<const WorldDrawItem> StillWorld() const {
        return std::span<const WorldDrawItem>(world).first(stillCount);
    }
    std::span<const WorldDrawItem> LiveWorld() const {
        return std::span<const WorldDrawItem>(world).subspan(stillCount);
    }
    std::span<const UIDrawItem> UI() const { return ui; }

private:
    struct SortKey {
        int64_t primary;  // layer and order
        uint32_t index;   // tree order
    };
    // What a subtree's walk needs of its parent's: whether the parent's matrix is the one of
    // the last gathering (so an unmarked subtree may be taken from it), the epoch the parent
    // was last walked in (its children's places were written then), and where the parent's
    // block starts in the last gathering and in this one.
    struct Parent {
        bool keep;
        uint32_t layout;
        uint32_t lastBegin;
        uint32_t begin;
    };
    // Gathers the object's subtree in tree order. Returns the digest of its items on the still
    // layers (0: none).
    uint64_t CollectWorld(const GameObject& obj, const Affine& parent, const Parent& from);
    bool Visible(const Sprite& sprite, const Affine& m, Vec2& extent) const;
    // Appends to `world` the gathered items of layers [from, to), in draw order.
    void SortInto(int from, int to);
    // The box of the still items of the last gathering no kept subtree took, and of this
    // gathering's that none brought.
    WorldBox StillChangeBox();
    void Sign(Engine& engine, uint64_t stillTree);

    // The camera's view in world units, grown by a little for the anti-aliasing fringe;
    // world sprites wholly outside it are left out. No camera: nothing is left out.
    bool cull = false;
    Vec2 viewMin, viewMax;
    // The world items in tree order, this gathering's and the last one's (kept subtrees are
    // copied from it).
    std::vector<WorldDrawItem> gathered;
    std::vector<WorldDrawItem> lastGathered;
    std::vector<WorldDrawItem> world;  // the still part sorted, then the rest
    std::vector<SortKey> keys;
    std::vector<UIDrawItem> ui;
    int stillLayers = 0;
    size_t stillCount = 0;
    uint64_t signature = 0;
    uint64_t stillSignature = 0;
    // What the last gathering was made from: kept subtrees are only good for the same engine,
    // view and layers.
    bool kept = false;
    uint32_t keptEngine = 0;
    uint32_t keptEpoch = 0;
    int keptLayers = -1;
    bool keptCull = false;
    Vec2 keptMin, keptMax;
    uint32_t epoch = 0;
    uint64_t lastStillTree = 0;
    size_t walked = 0;
    // The kept subtrees of this gathering: where their items were and are.
    struct KeptRange {
        uint32_t from, to, at;
    };
    std::vector<KeptRange> keptRanges;
    uint64_t previousStill = 0;
    std::optional<WorldBox> stillChange;
};

}  // namespace engine
