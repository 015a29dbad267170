// BoardBase keyboard play: a group is lifted by Tab, carried cell by cell on the grid's own
// lattice (left and right along a row, up and down a row at a time, zig-zagging so two steps
// go straight up), and dropped through the same path as a finger's release. Only live cells
// are stepped onto, so the group never leaves the board's field.
#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "core/level/grid_geometry.h"
#include "engine/game_object.h"
#include "engine/input.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The first tile of the group a player may move, or none.
TileBase* MovableTileOf(const TileGroup& group) {
    for (const auto& ref : group.Tiles) {
        TileBase* tile = ref.Get();
        if (tile != nullptr && tile->Group() >= 1 && !tile->IsStatic()) {
            return tile;
        }
    }
    return nullptr;
}

constexpr GridCoord LeftOf(GridCoord c) {
    return {c.x - 1, c.y};
}
constexpr GridCoord RightOf(GridCoord c) {
    return {c.x + 1, c.y};
}

// Each step's neighbour from an even and from an odd row; up and down alternate their
// diagonals, so a step up and a step down cancel and two steps up keep the column.
struct StepMove {
    GridCoord (*even)(GridCoord);
    GridCoord (*odd)(GridCoord);
};
constexpr StepMove kStepMoves[] = {
    {&LeftOf, &LeftOf},       // Left
    {&RightOf, &RightOf},     // Right
    {&UpRight, &UpLeft},      // Up
    {&DownRight, &DownLeft},  // Down
};

void ShowGroupFocus(const TileGroup& group, bool on) {
    for (const auto& ref : group.Tiles) {
        if (TileBase* tile = ref.Get()) {
            tile->ShowFocus(on);
        }
    }
}

}  // namespace

TileGroup* BoardBase::KeyHeldGroup() const {
    return keyHold.group.Get();
}

void BoardBase::Update() {
    TouchableObject::Update();
    ProcessKeys();
}

void BoardBase::ProcessKeys() {
    if (!IsTouchAllowed()) {
        // A window, a box or the solve closed the board: nothing stays lifted under it.
        PutBackHeld();
        return;
    }
    if ((Input::GetKeyDown(KeyCode::Tab) || Input::GetKeyDown(KeyCode::BackTab)) &&
        HoldNextGroup()) {
        Input::UseKey(KeyCode::Tab);
        Input::UseKey(KeyCode::BackTab);
        return;
    }
    if (KeyHeldGroup() == nullptr) {
        return;
    }
    static constexpr std::pair<KeyCode, KeyStep> kSteps[] = {
        {KeyCode::LeftArrow, KeyStep::Left},
        {KeyCode::RightArrow, KeyStep::Right},
        {KeyCode::UpArrow, KeyStep::Up},
        {KeyCode::DownArrow, KeyStep::Down},
    };
    for (const auto& [key, step] : kSteps) {
        if (Input::GetKeyDown(key)) {
            Input::UseKey(key);
            MoveHeld(step);
        }
    }
    for (const KeyCode drop : {KeyCode::Return, KeyCode::Space}) {
        if (Input::GetKeyDown(drop)) {
            Input::UseKey(drop);
            DropHeld();
            return;
        }
    }
}

bool BoardBase::HoldNextGroup() {
    const bool backwards = Input::GetKeyDown(KeyCode::BackTab);
    std::vector<TileGroup*> groups;
    for (const auto& ref : TileGroups) {
        TileGroup* group = ref.Get();
        if (group != nullptr && MovableTileOf(*group) != nullptr) {
            groups.push_back(group);
        }
    }
    if (groups.empty()) {
        return false;
    }
    const TileGroup* held = KeyHeldGroup();
    const TileGroup* cursor = held != nullptr ? held : lastKeyGroup.Get();
    lastKeyGroup.Reset();
    const auto n = static_cast<int>(groups.size());
    int at = backwards ? n : -1;  // none held: the first (or the last) comes next
    for (int i = 0; i < n; ++i) {
        if (groups[static_cast<size_t>(i)] == cursor) {
            at = i;
        }
    }
    PutBackHeld();
    const int next = at + (backwards ? -1 : 1);
    if (next < 0 || next >= n) {
        return false;  // past the end: the screen's controls are next
    }
    TileGroup& group = *groups[static_cast<size_t>(next)];
    Hold(group, *MovableTileOf(group));
    return true;
}

void BoardBase::Hold(TileGroup& group, TileBase& tile) {
    StartCarry(group, true);
    keyHold.group = &group;
    keyHold.tile = &tile;
    keyHold.start = group.transform().position();
    keyHold.wasSnapped = tile.OverlapGrid.Get() != nullptr;
    SetSelectedTile(&tile);
    group.PickUpGroup(&tile);
    ShowGroupFocus(group, true);
    keyBack.Set(engine::back_priority::kHeldGroup, [this] {
        if (KeyHeldGroup() == nullptr) {
            return false;
        }
        PutBackHeld();
        return true;
    });
    OnPicked.Invoke();
}

void BoardBase::MoveHeld(KeyStep step) {
    TileBase* tile = keyHold.tile.Get();
    TileGroup* group = KeyHeldGroup();
    GridController* grid = GridController::Instance();
    if (tile == nullptr || group == nullptr || grid == nullptr) {
        return;
    }
    const engine::Vec3 at = tile->transform().position();
    const VirtualGrid* cell = grid->GetClosestGrid(at);
    if (cell == nullptr) {
        return;
    }
    const GridCoord here{cell->X, cell->Y};
    const engine::Vec3 onCell = cell->transform().position();
    const float dx = onCell.x - at.x, dy = onCell.y - at.y;
    // The first step from a loose spot lands the group on the lattice, on the nearest cell.
    GridCoord to = here;
    if (dx * dx + dy * dy < 1e-6f) {
        const auto& moves = kStepMoves[static_cast<size_t>(step)];
        to = (IsOddRow(here.y) ? moves.odd : moves.even)(here);
    }
    const VirtualGrid* target = grid->GetGrid(to);
    if (target == nullptr) {
        return;  // the edge of the field
    }
    const engine::Vec3 p = target->transform().position();
    group->UpdatePos({p.x - at.x, p.y - at.y, 0});
}

void BoardBase::DropHeld() {
    TileBase* tile = keyHold.tile.Get();
    lastKeyGroup = keyHold.group;
    ReleaseHold();
    if (tile != nullptr) {
        DropSelected(*tile);
    }
    SetSelectedTile(nullptr);
}

void BoardBase::PutBackHeld() {
    TileGroup* group = KeyHeldGroup();
    TileBase* tile = keyHold.tile.Get();
    const KeyHold was = keyHold;
    ReleaseHold();
    if (group == nullptr || tile == nullptr) {
        return;
    }
    const engine::Vec3 now = group->transform().position();
    group->transform().SetPosition({was.start.x, was.start.y, now.z});
    // Its cells are still free: nothing else moved while it was held.
    if (!was.wasSnapped || !SnapSelectedTiles(tile, false)) {
        group->UnSnapGroup();
    }
    SetSelectedTile(nullptr);
}

void BoardBase::ReleaseHold() {
    if (TileGroup* group = KeyHeldGroup()) {
        ShowGroupFocus(*group, false);
    }
    keyHold = {};
    keyBack.Reset();
}
