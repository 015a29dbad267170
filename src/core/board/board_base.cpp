// BoardBase construction: tiles from the slots, groups, neighbour counts, fixed tiles on
// their cells, the camera's framing and the groups at their spawn points.
#include "core/board/board_base.h"

#include <algorithm>
#include <string>

#include "core/board/spawn_point.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "core/level/play_screen.h"
#include "engine/debug.h"
#include "engine/game_object.h"

namespace {

// Builds a playable board from level data and answers lookups over its tiles and groups.
// CreateTiles turns slots into tiles or river cells while growing a box around their positions,
// then runs the later stages in a fixed order: tiles are gathered into groups, link counts are
// computed, fixed tiles are put on their cells, and the camera is framed before groups go to spawn
// points. The stages share Tiles and TileGroups, whose references may be empty and are checked
// before use.
std::string TileName(const TileBase& tile) {
    return "Tile(" + ToString(tile.Type()) + ")-" + std::to_string(tile.Group()) + "-" +
           std::to_string(tile.X()) + "_" + std::to_string(tile.Y());
}

// Works per axis, so the result need not be one of the inputs: (1, 5) and (3, 2) give (1, 2).
engine::Vec2 ComponentMin(engine::Vec2 a, engine::Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
engine::Vec2 ComponentMax(engine::Vec2 a, engine::Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

TileBase* BoardBase::SelectedTile() const {
    return selectedTile.Get();
}

void BoardBase::SetSelectedTile(TileBase* tile) {
    selectedTile = tile;
}

// False means that nothing was built, for want of a tile template or of slots; a missing grid does
// not stop the build but gives every slot the same default position.
bool BoardBase::CreateTiles(const LevelData& data) {
    if (!tileTemplate) {
        return false;
    }
    // The framing starts from the first slot, so a level without slots has nothing to frame.
    if (data.sl.empty()) {
        engine::Debug::LogError("BoardBase:: The level has no slots; nothing is built.");
        return false;
    }
    GridController* grid = GridController::Instance();
    auto tilePos = [grid](GridCoord c) {
        return grid != nullptr ? grid->GetTilePosbyCoord(c) : engine::Vec2{};
    };
    engine::Vec2 min = tilePos(data.sl.front().Coord());
    engine::Vec2 max = min;
    Tiles.reserve(data.sl.size());
    for (const SlotData& s : data.sl) {
        const engine::Vec2 p = tilePos(s.Coord());
        VirtualGrid* cell = grid != nullptr ? grid->GetGrid(s.x, s.y) : nullptr;
        // A river slot makes no tile and marks its cell instead, yet still widens the framed box
        // below.
        if (s.Type() == SlotType::SLOT_RIVER) {
            if (cell != nullptr) {
                cell->SetIsRiverGrid(true);
                cell->UpdateTheme(true);
            }
        } else if (TileBase* same = GetTilebyCoord(s.Coord(), s.g)) {
            // A second slot with the same coordinate and group turns the first tile into a duet
            // instead of adding another. The name is set again because it contains the type.
            same->SetType(SlotType::SLOT_DUET);
            same->gameObject().SetName(TileName(*same));
            same->UpdateIcon();
        } else if (TileBase* tile = tileTemplate()) {
            tile->Initialize(s.Type(), s.g, s.x, s.y);
            tile->OriginGrid = cell;
            tile->gameObject().SetName(TileName(*tile));
            const float z = tile->transform().position().z;
            tile->transform().SetPosition({p.x, p.y, z});
            tile->gameObject().SetParent(&gameObject(), false);
            // The tile must be listed before the next slot is read, since the duplicate check
            // above searches Tiles.
            Tiles.emplace_back(tile);
            tile->UpdateIcon();
        }
        min = ComponentMin(min, p);
        max = ComponentMax(max, p);
    }
    // These wait for the whole slot loop: a later slot can still change a tile to a duet, and the
    // link counts read the types. Groups must exist before UpdateCamera, which ends by placing
    // them.
    UpdateWrapTiles();
    UpdateNeedLinkCountTiles();
    SnapStaticTiles();
    UpdateCamera(min, max);
    if (tileMarksSource && tileMarksSource()) {
        SetTileMarks(true);
    }
    return true;
}

TileBase* BoardBase::GetTilebyCoord(GridCoord coord, int32_t group) const {
    for (const auto& ref : Tiles) {
        TileBase* t = ref.Get();
        // A negative group matches any tile at the coordinate.
        if (t != nullptr && t->SlotCoord() == coord && (group < 0 || t->Group() == group)) {
            return t;
        }
    }
    return nullptr;
}

void BoardBase::GetTilesbyGroup(int32_t group, std::vector<TileBase*>& out) const {
    out.clear();
    for (const auto& ref : Tiles) {
        TileBase* t = ref.Get();
        if (t != nullptr && t->Group() == group) {
            out.push_back(t);
        }
    }
}

// Finds the group by number, or makes and registers it on first request. Group 0 gives null, so a
// caller has to check the result unless it has ruled out 0, as UpdateWrapTiles does.
TileGroup* BoardBase::GetTileGroup(int32_t group) {
    if (group == 0) {
        return nullptr;
    }
    for (auto it = TileGroups.rbegin(); it != TileGroups.rend(); ++it) {
        TileGroup* g = it->Get();
        if (g != nullptr && g->Group == group) {
            return g;
        }
    }
    engine::GameObject* obj = engine::GameObject::Create("TileGroup_" + std::to_string(group));
    // Under the board from the start, so that a group made after construction (a hint for a
    // missing number) goes with the board instead of outliving it. The board sits at the
    // origin while it builds, so this changes no position.
    obj->SetParent(&gameObject(), false);
    TileGroup* g = obj->AddComponent<TileGroup>();
    g->Group = group;
    TileGroups.emplace_back(g);
    return g;
}

GridCoord BoardBase::GetCenterTileCoord(const std::vector<SlotData>& slots) const {
    if (slots.empty()) {
        engine::Debug::LogWarning("No slots in the group.");
    }
    // Without the leading :: the name would resolve to this method, which would then call itself.
    return ::GetCenterTileCoord(slots);
}

void BoardBase::UpdateWrapTiles() {
    for (const auto& ref : Tiles) {
        TileBase* t = ref.Get();
        if (t == nullptr || t->IsStatic() || t->Group() < 1) {
            continue;
        }
        GetTileGroup(t->Group())->Add(t);
    }
    for (const auto& ref : TileGroups) {
        TileGroup* g = ref.Get();
        if (g == nullptr) {
            continue;
        }
        g->UpdateBounds();
        // The group's origin moves to the centre of its box; its tiles stay where they are.
        const engine::Vec3 centre = g->GroupBound.center;
        const engine::Vec3 was = g->transform().position();
        // If a group at the origin has tiles at x 3 and 5 and its box is centred on 4, the group
        // moves by 4 and the tiles' local x become -1 and 1, which cancels the move.
        const engine::Vec3 shift{centre.x - was.x, centre.y - was.y, 0};
        g->transform().SetPosition(was + shift);
        for (const auto& tileRef : g->Tiles) {
            if (TileBase* t = tileRef.Get()) {
                t->transform().SetLocalPosition(t->transform().localPosition() - shift);
            }
        }
        g->gameObject().SetParent(&gameObject(), false);
        g->SpawnPosition = g->transform().position();
    }
}

void BoardBase::UpdateNeedLinkCountTiles() {
    // The count itself is the pure rule's, over the tiles as built here.
    ruleTiles.clear();
    for (const auto& ref : Tiles) {
        const TileBase* t = ref.Get();
        RuleTile r;
        if (t != nullptr) {
            r.type = t->Type();
            r.group = t->Group();
            r.coord = t->SlotCoord();
        }
        // An empty reference still gets a default entry, so that need[i] below lines up with
        // Tiles[i].
        r.slot = static_cast<int32_t>(ruleTiles.size());
        ruleTiles.push_back(r);
    }
    const std::vector<int32_t> need = NeedLinkCounts(ruleTiles);
    for (size_t i = 0; i < Tiles.size(); ++i) {
        if (TileBase* t = Tiles[i].Get()) {
            t->SetNeedLinkCount(need[i]);
        }
    }
    // Scratch for the solved check, grown once here so that a drop allocates nothing.
    currentCoords.reserve(Tiles.size());
    onCell.reserve(Tiles.size());
    needCounts.reserve(Tiles.size());
}

void BoardBase::SnapStaticTiles() {
    GridController* grid = GridController::Instance();
    if (grid == nullptr) {
        return;
    }
    GetTilesbyGroup(0, dropTiles);
    for (TileBase* t : dropTiles) {
        VirtualGrid* cell = grid->GetClosestGrid(t->transform().position());
        if (cell == nullptr) {
            continue;
        }
        t->OverlapGrid = cell;
        t->UpdatePosition(cell->transform().position());
        t->SnapToGrid();
        t->UnSelect();
    }
}

void BoardBase::UpdateCamera(engine::Vec2 min, engine::Vec2 max) {
    // Cleared first, so that without a camera no frame from an earlier build remains.
    frame.reset();
    if (CameraFrame* camera = cameraSource ? cameraSource() : nullptr) {
        frame = LevelFrame::Around({min.x, min.y}, {max.x, max.y});
        // A box from x 2 to 6 gives a width of 4 plus the margin, and a centre of 4.
        camera->UpdateSize((max.x - min.x) + play_screen::kCameraWidthMargin);
        camera->UpdatePosition({min.x + (max.x - min.x) * 0.5f, min.y + (max.y - min.y) * 0.5f, 0});
        if (GridController* grid = GridController::Instance()) {
            grid->ClearOutterGrids();
        }
    }
    // Spawn points sit on the screen, so groups are placed only once the camera is framed.
    UpdateSpawn();
}

void BoardBase::UpdateSpawn() {
    for (const auto& ref : TileGroups) {
        TileGroup* g = ref.Get();
        if (g == nullptr) {
            continue;
        }
        if (g->Group >= 1) {
            g->UnSnapGroup();
        }
        SpawnPoint* point = spawnPointSource ? spawnPointSource() : nullptr;
        // Without a spawn point the group is not moved here; UpdateWrapTiles has already given it
        // a SpawnPosition at its centre.
        if (point == nullptr || g->Group < 1) {
            continue;
        }
        const engine::Vec3 p = point->GetWorldPos();
        const float z = g->transform().position().z;
        g->transform().SetPosition({p.x, p.y, z});
        g->SpawnPosition = g->transform().position();
        // Marked inside the loop, before the next group asks the source for a point.
        point->SetIsUsed(true);
    }
}
