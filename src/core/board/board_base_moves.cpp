// BoardBase moves: what counts as a move, taking moves back, the restart and putting a stored
// board back. A group goes back the way a release off screen sends it to its spawn point: it
// takes its new place at once, for the rules and the store, and is seen gliding there.
#include <algorithm>
#include <cmath>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "core/grid/grid_controller.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kGlideSeconds = 0.25f;

}  // namespace

TileGroup* BoardBase::FindGroup(int32_t group) const {
    // Unlike GetTileGroup, never makes a group for a number the board lacks.
    for (const auto& ref : TileGroups) {
        TileGroup* g = ref.Get();
        if (g != nullptr && g->Group == group && group >= 1 && !g->Tiles.empty()) {
            return g;
        }
    }
    return nullptr;
}

GroupPlace BoardBase::PlaceOf(const TileGroup& group) const {
    GroupPlace place;
    place.group = group.Group;
    bool onCells = !group.Tiles.empty();
    for (const auto& ref : group.Tiles) {
        const TileBase* t = ref.Get();
        onCells = onCells && t != nullptr && static_cast<bool>(t->OverlapGrid);
    }
    if (onCells) {
        place.onCells = true;
        place.cell = group.Tiles.front()->Coord();
    } else {
        const engine::Vec3 p = group.GlideTarget.value_or(group.transform().position());
        place.x = p.x;
        place.y = p.y;
    }
    return place;
}

bool BoardBase::PutGroup(TileGroup& group, const GroupPlace& place) {
    engine::tween::Kill(group.transform());
    group.GlideTarget.reset();
    group.UnSnapGroup();
    if (!place.onCells) {
        const float z = group.transform().position().z;
        group.transform().SetPosition({place.x, place.y, z});
        return true;
    }
    GridController* grid = GridController::Instance();
    TileBase* first = group.Tiles.empty() ? nullptr : group.Tiles.front().Get();
    if (grid == nullptr || first == nullptr) {
        return false;
    }
    // The first tile onto its cell's centre; the others follow by the group's shape.
    const engine::Vec2 target = grid->GetTilePosbyCoord(place.cell);
    const engine::Vec3 at = first->transform().position();
    group.UpdatePos({target.x - at.x, target.y - at.y, 0});
    if (SnapSelectedTiles(first, false)) {
        return true;
    }
    group.UnSnapGroup();
    return false;
}

void BoardBase::StartCarry(TileGroup& group, bool landGlide) {
    if (landGlide && group.GlideTarget) {
        group.transform().SetPosition(*group.GlideTarget);
    }
    engine::tween::Kill(group.transform());
    group.GlideTarget.reset();
    pickedFrom = PlaceOf(group);
}

void BoardBase::GlideFrom(TileGroup& group, engine::Vec3 from) {
    const engine::Vec3 to = group.transform().position();
    if (from == to) {
        return;
    }
    group.transform().SetPosition(from);
    group.GlideTarget = to;
    engine::tween::Move(group.transform(), to, kGlideSeconds)
        .SetEase(engine::tween::Ease::OutCubic)
        .OnComplete(engine::Bound(&group, [](TileGroup& g) { g.GlideTarget.reset(); }));
}

void BoardBase::CountMove(const TileGroup& group) {
    const GroupPlace now = PlaceOf(group);
    const bool moved =
        now.onCells ? !(pickedFrom.onCells && pickedFrom.cell == now.cell) : pickedFrom.onCells;
    if (moved && pickedFrom.group == group.Group) {
        history.Push(pickedFrom);
        // Held at the most a stored board reads back, so a long game stays stored.
        moveCount = std::min(moveCount + 1, StoredBoard::kMaxMoves);
    }
}

bool BoardBase::Undo() {
    if (SelectedTile() != nullptr || !IsTouchAllowed()) {
        return false;
    }
    for (std::optional<GroupPlace> before = history.Pop(); before; before = history.Pop()) {
        TileGroup* group = FindGroup(before->group);
        if (group == nullptr) {
            continue;  // a group gone from the board has nothing to take back
        }
        --moveCount;
        const engine::Vec3 from = group->transform().position();
        if (!PutGroup(*group, *before)) {
            engine::Debug::LogWarning("BoardBase:: The cells of an undone move are taken.");
        }
        OnPlaced.Invoke();
        GlideFrom(*group, from);
        return true;
    }
    return false;
}

void BoardBase::Restart() {
    glideFrom.clear();
    for (const auto& ref : TileGroups) {
        TileGroup* g = ref.Get();
        glideFrom.push_back(g != nullptr ? g->transform().position() : engine::Vec3{});
        if (g != nullptr && g->Group >= 1) {
            ReturnToSpawn(*g);
        }
    }
    SetSelectedTile(nullptr);
    history.Clear();
    moveCount = 0;
    OnPlaced.Invoke();
    for (size_t i = 0; i < TileGroups.size() && i < glideFrom.size(); ++i) {
        if (TileGroup* g = TileGroups[i].Get(); g != nullptr && g->Group >= 1) {
            GlideFrom(*g, glideFrom[i]);
        }
    }
}

std::vector<GroupPlace> BoardBase::Places() const {
    std::vector<GroupPlace> places;
    for (const auto& ref : TileGroups) {
        const TileGroup* g = ref.Get();
        if (g == nullptr || g->Group < 1 || g->Tiles.empty()) {
            continue;
        }
        // A group still at its spawn point needs no place: it starts there anyway.
        const GroupPlace place = PlaceOf(*g);
        if (place.onCells || place.x != g->SpawnPosition.x || place.y != g->SpawnPosition.y) {
            places.push_back(place);
        }
    }
    return places;
}

bool BoardBase::OnScreen(engine::Vec2 world) const {
    const engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) {
        return true;
    }
    const engine::Vec3 c = cam->transform().position();
    return std::fabs(world.x - c.x) <= cam->orthographicSize * cam->aspect() &&
           std::fabs(world.y - c.y) <= cam->orthographicSize;
}

bool BoardBase::RestorePlaces(const std::vector<GroupPlace>& places, int32_t moves) {
    bool ok = true;
    for (const GroupPlace& place : places) {
        TileGroup* group = FindGroup(place.group);
        if (group == nullptr) {
            ok = false;
            break;
        }
        // A loose group stored on a screen of another shape may lie outside this one: it
        // starts at its spawn point instead, where a finger reaches it.
        if (!place.onCells && !OnScreen({place.x, place.y})) {
            continue;
        }
        if (!PutGroup(*group, place)) {
            ok = false;
            break;
        }
        // Cells this screen keeps for the interface take no group, as a release there would not.
        if (place.onCells && !LandsOnUsableCells(*group->Tiles.front().Get())) {
            ReturnToSpawn(*group);
        }
    }
    history.Clear();
    // A solved board is never stored: one that reads as solved was not written by play.
    ok = ok && !IsCorrectConnected();
    if (!ok) {
        for (const auto& ref : TileGroups) {
            if (TileGroup* g = ref.Get(); g != nullptr && g->Group >= 1) {
                ReturnToSpawn(*g);
            }
        }
        moveCount = 0;
        return false;
    }
    moveCount = moves;
    return true;
}
