// GridController: creation, trimming and restoring of the cells, the geometric questions of
// the board and the grid's part of the clear. Positions come from grid_geometry.h; the cells
// are direct children of the controller's object, so their local positions are grid positions.
#include "core/grid/grid_controller.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/level/grid_geometry.h"
#include "engine/affine.h"
#include "engine/debug.h"
#include "engine/transform.h"

namespace {

// Cells further than this outside the view are trimmed, in world units on every side.
constexpr float kTrimMargin = 5.0f;

std::string CellName(int32_t x, int32_t y) {
    std::string name = "Grid_";
    name += std::to_string(x);
    name += '_';
    name += std::to_string(y);
    return name;
}

// The index of the item nearest to `pos` (count when there are none); strictly closer wins,
// so the earliest item keeps a tie. Squared distances order the items as distances do.
template <class Item, class LocalOf>
size_t ClosestIndex(const Item* items, size_t count, const engine::Affine& toWorld,
                    engine::Vec3 pos, LocalOf localOf) {
    size_t best = count;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < count; ++i) {
        const engine::Vec3 p = toWorld.Apply(localOf(items[i]));
        const float dx = p.x - pos.x;
        const float dy = p.y - pos.y;
        const float dz = p.z - pos.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

// The cells, children of the controller's object, are gone before this runs.
GridController::~GridController() = default;

void GridController::Initialize() {
    InitVirtualGrids();
}

void GridController::InitVirtualGrids() {
    if (!allGrids.empty()) {
        RemoveAllGrids();
    }
    // Off from the start rather than at the end: the same end state, without waking and
    // then disabling every new cell at start-up.
    gameObject().SetActive(false);
    const ::TileSize size{TileSize.x, TileSize.y};
    const engine::Ref<GridController> self(this);
    if (cellTemplate && GridSize.x > 0 && GridSize.y > 0) {
        allGrids.reserve(static_cast<size_t>(GridSize.x) * static_cast<size_t>(GridSize.y) * 4);
        byCoord.reserve(allGrids.capacity());
    }
    for (int32_t x = -GridSize.x; x < GridSize.x && cellTemplate; ++x) {
        for (int32_t y = -GridSize.y; y < GridSize.y; ++y) {
            VirtualGrid* g = cellTemplate(gameObject());
            if (!g) {
                continue;  // a failed copy skips the coordinate
            }
            const GridCoord coord{x, y};
            const GridPoint c = CellCenterOf(coord, size);
            g->X = x;
            g->Y = y;
            g->Center = {c.x, c.y};
            const std::array<GridPoint, 4> corners = CellCornersAround(c, size);
            g->Points.assign({{corners[0].x, corners[0].y},
                              {corners[1].x, corners[1].y},
                              {corners[2].x, corners[2].y},
                              {corners[3].x, corners[3].y}});
            engine::GameObject& obj = g->gameObject();
            obj.SetName(CellName(x, y));
            g->ownTransform = &obj.transform();
            g->ownTransform->SetLocalPosition({c.x, c.y, 0});
            g->SetOriginPos({c.x, c.y, 0});
            g->owner = self;
            g->UpdateSortingOrder();
            g->HideHint(true);
            allGrids.push_back(g);
            byCoord.emplace(PackCoord(GridCoord{x, y}), g);  // the first cell of a coordinate
        }
    }
    Grids = allGrids;
    SyncLive();
}

void GridController::ResetGrids() {
    for (VirtualGrid* g : allGrids) {
        engine::GameObject& obj = g->gameObject();
        if (!obj.activeSelf()) {
            obj.SetActive(true);
        }
        g->Reset();
    }
    cellsMoved = false;  // every cell is back at its rest position
    Grids = allGrids;
    SyncLive();
}

void GridController::ClearOutterGrids() {
    const CameraFrame* cam = Camera();
    if (!cam) {
        return;
    }
    const engine::Vec3 bl = cam->GetViewportPosition({0, 0, 0});
    const engine::Vec3 tr = cam->GetViewportPosition({1, 1, 0});
    const float minX = bl.x - kTrimMargin;
    const float maxX = tr.x + kTrimMargin;
    const float minY = bl.y - kTrimMargin;
    const float maxY = tr.y + kTrimMargin;
    std::erase_if(Grids, [&](VirtualGrid* g) {
        const engine::Vec2 c = g->Center;
        const bool outside = c.x < minX || c.x > maxX || c.y < minY || c.y > maxY;
        if (outside) {
            g->gameObject().SetActive(false);  // kept aside until ResetGrids
        }
        return outside;
    });
    SyncLive();
}

engine::Vec2 GridController::GetTilePosbyCoord(GridCoord coord) const {
    const GridPoint p = TilePosOf(coord, ::TileSize{TileSize.x, TileSize.y});
    return {p.x, p.y};
}

GridCoord GridController::GetDownLeftCoord(GridCoord coord) const {
    return DownLeft(coord);
}
GridCoord GridController::GetDownRightCoord(GridCoord coord) const {
    return DownRight(coord);
}
GridCoord GridController::GetUpLeftCoord(GridCoord coord) const {
    return UpLeft(coord);
}
GridCoord GridController::GetUpRightCoord(GridCoord coord) const {
    return UpRight(coord);
}

VirtualGrid* GridController::GetGrid(GridCoord coord) const {
    // The same answer as a walk over Grids: coordinates are unique, and a cell is in Grids
    // exactly while it is switched on (trimmed cells are switched off until ResetGrids).
    auto it = byCoord.find(PackCoord(coord));
    if (it == byCoord.end() || !it->second->gameObject().activeSelf()) {
        return nullptr;
    }
    return it->second;
}

VirtualGrid* GridController::GetClosestGrid(engine::Vec3 pos) const {
    // Cells are direct children: one parent matrix maps every local position to the world.
    const engine::Affine toWorld = transform().WorldMatrix();
    const size_t count = Grids.size();
    size_t best = count;
    if (!cellsMoved && livePositions.size() == count) {
        best = ClosestIndex(livePositions.data(), count, toWorld, pos,
                            [](const engine::Vec3& p) { return p; });
    } else {
        best = ClosestIndex(Grids.data(), count, toWorld, pos,
                            [](const VirtualGrid* g) { return g->ownTransform->localPosition(); });
    }
    return best < count ? Grids[best] : nullptr;
}

VirtualGrid* GridController::GetOverlapGrid(engine::Vec3 pos) const {
    for (VirtualGrid* g : Grids) {
        if (g->IsContainsPoint(pos)) {
            return g;
        }
    }
    return nullptr;
}

void GridController::ClearEvent(std::span<VirtualGrid* const> usedGrids) {
    for (VirtualGrid* g : Grids) {
        g->HideHint(false);
    }
    for (VirtualGrid* g : Grids) {
        if (std::find(usedGrids.begin(), usedGrids.end(), g) == usedGrids.end()) {
            g->ClearEvent();
        }
    }
}

void GridController::OnEnable() {
    if (ThemeColors* theme = Theme()) {
        joinedTheme = theme;
        engine::Ref<GridController> self(this);
        themeToken = theme->OnUpdateTheme.Add([self] {
            if (GridController* controller = self.Get()) {
                controller->RelayTheme();
            }
        });
    }
}

void GridController::OnDisable() {
    if (ThemeColors* theme = joinedTheme.Get()) {
        theme->OnUpdateTheme.Remove(themeToken);
    }
    joinedTheme.Reset();
    themeToken = 0;
}

void GridController::OnDestroy() {
    // The cells go with the controller's object; they need not leave the lists one by one.
    tearingDown = true;
}

void GridController::RelayTheme() {
    for (VirtualGrid* g : allGrids) {
        if (g->isActiveAndEnabled()) {
            g->UpdateTheme();
        }
    }
}

void GridController::RemoveAllGrids() {
    for (VirtualGrid* g : allGrids) {
        g->owner.Reset();  // leaving by the controller's hand, not as a stranger
        engine::Destroy(&g->gameObject());
    }
    allGrids.clear();
    byCoord.clear();
    Grids.clear();
    livePositions.clear();
    cellsMoved = false;
}

void GridController::Forget(VirtualGrid* grid) {
    if (tearingDown) {
        return;
    }
    std::erase(Grids, grid);
    std::erase(allGrids, grid);
    if (auto it = byCoord.find(PackCoord(grid->Coord()));
        it != byCoord.end() && it->second == grid) {
        byCoord.erase(it);
    }
    SyncLive();
}

void GridController::SyncLive() {
    livePositions.clear();
    livePositions.reserve(Grids.size());
    for (const VirtualGrid* g : Grids) {
        livePositions.push_back(g->ownTransform->localPosition());
    }
}
