// BoardBase dragging and snapping: a press lifts the touched tile's group, moves carry it by
// the finger's world offset, and a release snaps it when every tile finds a suitable free cell
// of its own. A release where a tile would rest off screen or under the interface's zones
// sends the group gliding back to its spawn point. A failure at the touched tile leaves the group
// carried where it was released; a failure further on frees the candidates and leaves the group
// loose and unselected.
#include <algorithm>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "core/level/placement_rule.h"
#include "core/level/usable_cells.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace {

// The sibling indices from the root down to `obj`: the order the renderer walks the tree in.
std::vector<int> TreePath(const engine::GameObject& obj) {
    std::vector<int> path;
    for (const engine::GameObject* o = &obj; o != nullptr; o = o->parent()) {
        path.push_back(o->SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// `a` is drawn over `b`: a later sorting layer, then a higher order, then later in the tree,
// the way the renderer sorts them.
bool DrawsAbove(const TileBase& a, const TileBase& b) {
    const engine::SpriteRenderer* ra = a.Base.Get();
    const engine::SpriteRenderer* rb = b.Base.Get();
    if (ra != nullptr && rb != nullptr) {
        if (ra->SortingLayerIndex() != rb->SortingLayerIndex()) {
            return ra->SortingLayerIndex() > rb->SortingLayerIndex();
        }
        if (ra->sortingOrder != rb->sortingOrder) {
            return ra->sortingOrder > rb->sortingOrder;
        }
    }
    return TreePath(a.gameObject()) > TreePath(b.gameObject());
}

}  // namespace

bool BoardBase::IsTouchAllowed() const {
    return !touchGate || touchGate();
}

bool BoardBase::IsPickable(const Tamsel::Touchable::SelectObject& candidate) const {
    return candidate.GetComponent<TileBase>() != nullptr;
}

void BoardBase::OnTouchBegan(engine::Vec2 touchPos) {
    TouchableObject::OnTouchBegan(touchPos);
    if (!IsTouchAllowed()) {
        return;
    }
    // A finger takes over from the keyboard: what the keys held goes back first.
    PutBackHeld();
    TileBase* tile = TopmostTileAt(touchPos);
    SetSelectedTile(tile);
    if (tile == nullptr) {
        return;
    }
    if (tile->IsStatic()) {
        // Fixed tiles cannot be picked up and make no sound.
        SetSelectedTile(nullptr);
        return;
    }
    if (TileGroup* group = GetTileGroup(tile->Group())) {
        StartCarry(*group, false);
        group->PickUpGroup(tile);
    }
    OnPicked.Invoke();
}

TileBase* BoardBase::TopmostTileAt(engine::Vec2 touchPos) const {
    // Tiles overlap where a loose group lies over the board: the finger takes the one it sees.
    TileBase* top = nullptr;
    for (Tamsel::Touchable::SelectObject* s : SelectObjects(engine::Camera::main(), touchPos)) {
        TileBase* tile = IsPickable(*s) ? s->GetComponent<TileBase>() : nullptr;
        if (tile != nullptr && (top == nullptr || DrawsAbove(*tile, *top))) {
            top = tile;
        }
    }
    return top;
}

void BoardBase::OnTouchMoved(engine::Vec2 touchPos) {
    // With the gate closed even the remembered position stays where it was.
    if (!IsTouchAllowed()) {
        return;
    }
    TileBase* tile = SelectedTile();
    if (tile != nullptr) {
        if (TileGroup* group = GetTileGroup(tile->Group())) {
            if (const engine::Camera* cam = engine::Camera::main()) {
                const engine::Vec2 prev = PrevTouchPos();
                const engine::Vec3 a = cam->ScreenToWorldPoint({touchPos.x, touchPos.y, 0});
                const engine::Vec3 b = cam->ScreenToWorldPoint({prev.x, prev.y, 0});
                group->UpdatePos(a - b);
            }
        }
    }
    TouchableObject::OnTouchMoved(touchPos);
}

void BoardBase::OnTouchEnded(engine::Vec2 touchPos) {
    TouchableObject::OnTouchEnded(touchPos);
    if (!IsTouchAllowed()) {
        return;
    }
    if (TileBase* tile = SelectedTile()) {
        DropSelected(*tile);
    }
    SetSelectedTile(nullptr);
}

void BoardBase::DropSelected(TileBase& tile) {
    TileGroup* group = GetTileGroup(tile.Group());
    if (group == nullptr) {
        return;
    }
    const engine::Vec3 releasedAt = group->transform().position();
    bool returned = false;
    bool snapped = false;
    if (!LandsOnUsableCells(tile)) {
        // Off screen no finger could reach it again, and under the interface it would hide
        // what the interface shows, or the interface would hide it.
        ReturnToSpawn(*group);
        returned = true;
    } else {
        snapped = SnapSelectedTiles(&tile, false);
    }
    // Counted before the solved check, so the solve sees the drop that made it.
    CountMove(*group);
    if (snapped) {
        CheckClear();
    }
    SetSelectedTile(nullptr);
    OnPlaced.Invoke();
    if (returned) {
        GlideFrom(*group, releasedAt);
    }
}

bool BoardBase::LandsOnUsableCells(const TileBase& touched) {
    const engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) {
        return true;
    }
    const engine::Vec3 c = cam->transform().position();
    // What the camera shows now, and the level's view on the supported shape nearest to it:
    // a tile rests only where both have room, so an odd window or safe area never offers a cell
    // the level was not checked on.
    ScreenView shown;
    shown.center = {c.x, c.y};
    shown.halfHeight = cam->orthographicSize;
    shown.halfWidth = cam->orthographicSize * cam->aspect();
    const std::optional<ScreenView> shape =
        frame ? std::optional<ScreenView>(ViewOf(*frame, cam->aspect())) : std::nullopt;
    GridController* grid = GridController::Instance();
    GetTilesbyGroup(touched.Group(), dropTiles);
    for (const TileBase* t : dropTiles) {
        // Where the tile would rest: the centre of the cell it would snap to, else where it is.
        const engine::Vec3 at = t->transform().position();
        const VirtualGrid* cell = grid != nullptr ? grid->GetClosestGrid(at) : nullptr;
        const engine::Vec2 rest = cell != nullptr ? cell->Center : engine::Vec2{at.x, at.y};
        if (!shown.TileRests({rest.x, rest.y}) || (shape && !shape->TileRests({rest.x, rest.y}))) {
            return false;
        }
    }
    return true;
}

void BoardBase::ReturnToSpawn(TileGroup& group) {
    GroupPlace spawn;
    spawn.group = group.Group;
    spawn.x = group.SpawnPosition.x;
    spawn.y = group.SpawnPosition.y;
    PutGroup(group, spawn);
}

bool BoardBase::BreaksRiverRule(const TileBase& tile, const VirtualGrid& cell) {
    return !FitsRiverRule(tile.Type(), cell.IsRiverGrid());
}

bool BoardBase::SnapSelectedTiles(TileBase* source, bool init) {
    if (source == nullptr) {
        source = Tiles.empty() ? nullptr : Tiles.front().Get();
        if (source == nullptr) {
            return false;
        }
    }
    if (init) {
        dropTiles.clear();
        for (const auto& ref : Tiles) {
            if (TileBase* t = ref.Get()) {
                dropTiles.push_back(t);
            }
        }
    } else {
        GetTilesbyGroup(source->Group(), dropTiles);
    }
    GridController* grid = GridController::Instance();
    if (grid == nullptr) {
        return false;
    }
    VirtualGrid* cell = grid->GetClosestGrid(source->transform().position());
    if (cell == nullptr || BreaksRiverRule(*source, *cell) || IsUsedGrid(cell)) {
        return false;
    }
    source->OverlapGrid = cell;
    for (TileBase* t : dropTiles) {
        if (t == source) {
            continue;
        }
        VirtualGrid* c = grid->GetClosestGrid(t->transform().position());
        if (c == nullptr || IsUsedGrid(c) || BreaksRiverRule(*t, *c)) {
            break;  // the remaining tiles get no candidate
        }
        t->OverlapGrid = c;
    }
    if (IsAvailableOverlapGrids(dropTiles)) {
        SnapToGrids(dropTiles);
        return true;
    }
    ClearOverlapGrids(dropTiles);
    return false;
}

bool BoardBase::IsUsedGrid(const VirtualGrid* grid) const {
    if (grid == nullptr) {
        return false;
    }
    for (const auto& ref : Tiles) {
        const TileBase* t = ref.Get();
        if (t != nullptr && t->OverlapGrid.Get() == grid) {
            return true;
        }
    }
    return false;
}

bool BoardBase::IsAvailableOverlapGrids(const std::vector<TileBase*>& tiles) const {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const VirtualGrid* cell = tiles[i]->OverlapGrid.Get();
        if (cell == nullptr) {
            return false;
        }
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (tiles[j] != tiles[i] && tiles[j]->OverlapGrid.Get() == cell) {
                return false;
            }
        }
    }
    return true;
}

void BoardBase::SnapToGrids(const std::vector<TileBase*>& tiles) {
    for (TileBase* t : tiles) {
        if (VirtualGrid* cell = t->OverlapGrid.Get()) {
            t->UpdatePosition(cell->transform().position());
        }
        t->SnapToGrid();
        t->UnSelect();
    }
}

void BoardBase::ClearOverlapGrids(const std::vector<TileBase*>& tiles) {
    for (TileBase* t : tiles) {
        t->UnSelect();
        t->UnSnapToGrid();
    }
}
