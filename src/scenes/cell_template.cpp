// The cell template builder. Each copy is built inside one build batch, so Awake sees every
// field set; the sprites are shared, so a copy costs four small objects and no mesh work.
#include "scenes/cell_template.h"

#include <memory>
#include <string>

#include "assets/grid_art.h"
#include "core/grid/virtual_grid.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace scenes {
namespace {

engine::SpriteRenderer* AddPart(engine::GameObject& cell, const char* name,
                                const engine::SpritePtr& sprite, engine::Rgba colour) {
    engine::GameObject* part = engine::GameObject::Create(name, &cell);
    auto* renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = colour;
    renderer->SetSortingLayerName(std::string(kGridSortingLayer));
    return renderer;
}

}  // namespace

GridController::CellTemplate MakeCellTemplate(engine::Vec2 tileSize) {
    auto art = std::make_shared<const GridArt>(MakeGridArt(tileSize.x, 1.5f * tileSize.y));
    return [art](engine::GameObject& parent) -> VirtualGrid* {
        engine::Engine* e = engine::Engine::Current();
        if (!e) {
            return nullptr;
        }
        e->BeginBuild();
        engine::GameObject* cell = engine::GameObject::Create("Grid", &parent);
        engine::SpriteRenderer* water = AddPart(*cell, "Water", art->water, {1, 1, 1, 1});
        water->gameObject().SetActive(false);  // until the cell becomes a river cell
        engine::SpriteRenderer* face = AddPart(*cell, "Face", art->face, {1, 1, 1, 1});
        engine::SpriteRenderer* outline =
            AddPart(*cell, "Outline", art->outline, {1, 1, 1, kGridOutlineAlpha});
        engine::SpriteRenderer* hint =
            AddPart(*cell, "Hint", art->hintMarks->front(), {1, 1, 1, 1});
        hint->SetSortingLayerName(std::string(kHintSortingLayer));
        // The plate is the marker's child, so it grows and shrinks with it; its order in the
        // cell puts it under the mark.
        engine::SpriteRenderer* plate =
            AddPart(hint->gameObject(), "HintPlate", art->hintPlate, {1, 1, 1, 1});
        plate->SetSortingLayerName(std::string(kHintSortingLayer));
        auto* grid = cell->AddComponent<VirtualGrid>();
        grid->Base = face;
        grid->Outline = outline;
        grid->Hint = hint;
        grid->HintPlate = plate;
        grid->SetHintMarks(art->hintMarks);
        grid->SetHintSymbolMarks(art->hintSymbolMarks);
        grid->Water = water;
        grid->SetBaseSprite(art->face);
        grid->SetSnapSprite(art->snapFace);
        e->EndBuild();
        return grid;
    };
}

}  // namespace scenes
