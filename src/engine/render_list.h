// RenderList: what one frame draws, gathered from the engine in draw order and independent of
// any backend. World sprites come sorted by (sorting layer, sorting order, tree order); UI
// images and texts follow in WalkUI order, in window pixels. Buffers keep their capacity, so a
// steady scene gathers without allocating. The items point into the scene: build and draw in
// the same frame, never keep them past the next Step. Sprites outside the camera's view and
// sprites scaled to nothing are not gathered.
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
    void CollectWorld(const GameObject& obj, const Affine& parent);
    bool Visible(const Sprite& sprite, const Affine& m) const;
    void SortWorld();
    void Sign(Engine& engine);

    // The camera's view in world units, grown by a little for the anti-aliasing fringe;
    // world sprites wholly outside it are left out. No camera: nothing is left out.
    bool cull = false;
    Vec2 viewMin, viewMax;
    std::vector<WorldDrawItem> gathered;
    std::vector<WorldDrawItem> world;
    std::vector<SortKey> keys;
    std::vector<UIDrawItem> ui;
    size_t stillCount = 0;
    uint64_t signature = 0;
    uint64_t stillSignature = 0;
};

}  // namespace engine
