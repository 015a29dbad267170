// Tile template builder.
#include "scenes/tile_template.h"

#include <string>

#include "assets/tile_art.h"
#include "core/board/tile_base.h"
#include "core/board/tile_icon.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"
#include "flow/puzzle_links.h"

namespace {

// AddRenderer puts each renderer it makes on this sorting layer, so the frame, icon, body, shadow
// and focus outline of a new tile all start on the same one.
const std::string kStartLayer = "UnSnap";
constexpr float kShadowAlpha = 150.0f / 255.0f;

// The sprite may be null, as it is for the icon. The colour multiplies nothing here; it is only
// stored on the renderer with the sprite.
engine::SpriteRenderer* AddRenderer(engine::GameObject& obj, const engine::SpritePtr& sprite,
                                    engine::Rgba colour) {
    auto* r = obj.AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->color = colour;
    r->SetSortingLayerName(kStartLayer);
    return r;
}

}  // namespace

namespace scenes {

// Returns null before BeginBuild when no engine is current, so that early exit leaves no build
// batch open. Past that point each path must reach EndBuild.
TileBase* MakeTile(const TileArt& art) {
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr) {
        return nullptr;
    }
    e->BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("Tile");
    AddRenderer(*root, art.frame, {1, 1, 1, 0});
    auto* collider = root->AddComponent<engine::PolygonCollider2D>();
    collider->points = engine::DiamondContour({0, 0}, kTileWidth, kTileHeight);

    engine::GameObject* iconObj = engine::GameObject::Create("Icon", root);
    // The renderer starts without a sprite; the icon art goes to the TileIcon on the same object
    // instead.
    AddRenderer(*iconObj, nullptr, {1, 1, 1, 1});
    auto* icon = iconObj->AddComponent<TileIcon>();
    icon->begin = art.begin;
    icon->end = art.end;
    icon->duet = art.duet;
    icon->point = art.point;
    icon->spike = art.spike;
    icon->bridge = art.bridge;
    icon->tree = art.tree;
    icon->marks = art.marks;

    engine::GameObject* bodyObj = engine::GameObject::Create("Body", root);
    auto* body = AddRenderer(*bodyObj, art.body, {1, 1, 1, 1});

    engine::GameObject* shadowObj = engine::GameObject::Create("Shadow", root);
    shadowObj->transform().SetLocalPosition({0, -kTileShadowDrop, 0});
    auto* shadow = AddRenderer(*shadowObj, art.shadow, {0, 0, 0, kShadowAlpha});

    engine::GameObject* focusObj = engine::GameObject::Create("FocusOutline", root);
    auto* focus = AddRenderer(*focusObj, art.focus, {1, 1, 1, 1});
    // The outline's object starts inactive, but the tile still keeps its renderer below.
    focusObj->SetActive(false);

    // Added once the children exist, so its fields can be filled at once. LinkTile comes after
    // them and gets a tile with all four parts set, still inside the batch.
    auto* tile = root->AddComponent<TileBase>();
    tile->Base = body;
    tile->Shadow = shadow;
    tile->Icon = icon;
    tile->FocusOutline = focus;
    LinkTile(*tile);
    e->EndBuild();
    return tile;
}

}  // namespace scenes
