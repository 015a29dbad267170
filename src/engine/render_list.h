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
    // The next Build walks every object, keeping nothing of the last one: the reference the
    // kept subtrees are checked against.
    void Forget() { kept = false; }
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
    // Gathers the object's subtree in tree order; `keep`: its matrix is the one of the last
    // gathering, so a subtree unmarked since may be taken from it. Returns the digest of its
    // items on the still layers (0: none).
    uint64_t CollectWorld(const GameObject& obj, const Affine& parent, bool keep);
    bool Visible(const Sprite& sprite, const Affine& m) const;
    // Appends to `world` the gathered items of layers [from, to), in draw order.
    void SortInto(int from, int to);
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
};

}  // namespace engine
