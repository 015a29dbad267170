// The icon keeps the board's proportions: tiles are the play screen's tile bodies on cell
// centres of the default lattice (1 x 1.125), scaled as one piece to sit inside the plate.
#include "scenes/app_icon_scene.h"

#include <array>
#include <string>

#include "assets/theme_palette.h"
#include "assets/tile_art.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"

namespace scenes {
namespace {

constexpr float kCellWidth = 1.0f, kCellHeight = 1.125f;
// The plate fills the view but for a small margin; the lattice sits well inside it.
constexpr float kPlateSize = 1.9f, kPlateRadius = 0.4f, kLatticeScale = 0.62f;
// Full bleed: a square past the view's edges, so no edge pixel is left half covered.
constexpr float kBleedSize = 2.1f;

struct IconTile {
    engine::Vec2 cell;  // in cells from the centre
    engine::Rgba colour;
    engine::SpritePtr TileArt::*icon;  // none for a plain tile
};

engine::SpriteRenderer* AddSprite(const std::string& name, engine::GameObject* parent,
                                  engine::SpritePtr sprite, engine::Rgba colour, int order) {
    auto* r = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = colour;
    r->sortingOrder = order;
    return r;
}

}  // namespace

void BuildAppIconScene(AppIconShape shape) {
    const ThemePalette& p = kQuilloryPalette;
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 1;
    camera->backgroundColor = {p.darkBase.r, p.darkBase.g, p.darkBase.b, 0};

    engine::GameObject* plate = engine::GameObject::Create("IconPlate");
    const bool bleed = shape == AppIconShape::FullBleed;
    const float size = bleed ? kBleedSize : kPlateSize;
    AddSprite(
        "Plate", plate,
        engine::MakeRoundedRect("IconPlate", size, size, bleed ? 0.0f : kPlateRadius, {1, 1, 1, 1}),
        p.darkBase, 0);

    engine::GameObject* lattice = engine::GameObject::Create("IconLattice", plate);
    lattice->transform().SetLocalScale({kLatticeScale, kLatticeScale, 1});
    const TileArt art = MakeTileArt();
    const std::array<IconTile, 4> tiles{{
        {{-0.5f, 0}, p.lightBase, &TileArt::begin},
        {{0.5f, 0}, p.lightBase, &TileArt::end},
        {{0, 0.5f}, p.blue, nullptr},
        {{0, -0.5f}, p.green, nullptr},
    }};
    for (const IconTile& t : tiles) {
        engine::SpriteRenderer* body = AddSprite("Tile", lattice, art.body, t.colour, 1);
        body->transform().SetLocalPosition({t.cell.x * kCellWidth, t.cell.y * kCellHeight, 0});
        if (t.icon != nullptr) {
            AddSprite("TileIcon", &body->gameObject(), art.*(t.icon), p.darkBase, 2);
        }
    }
}

}  // namespace scenes
