// GridController: creation, trimming and restoring of the cells, the geometric questions of
// the board and the grid's part of the clear. Positions come from grid_geometry.h; the cells
// are direct children of the controller's object, so their local positions are grid positions.
#include "core/grid/grid_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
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

// Squared distances order the cells as distances do; one formula for every search, so they
// agree to the last bit.
float SquaredDistance(const engine::Affine& toWorld, engine::Vec3 local, engine::Vec3 pos) {
    const engine::Vec3 p = toWorld.Apply(local);
    const float dx = p.x - pos.x;
    const float dy = p.y - pos.y;
    const float dz = p.z - pos.z;
    return dx * dx + dy * dy + dz * dz;
}

// The index of the item nearest to `pos` (count when there are none); strictly closer wins,
// so the earliest item keeps a tie.
template <class Item, class LocalOf>
size_t ClosestIndex(const Item* items, size_t count, const engine::Affine& toWorld,
                    engine::Vec3 pos, LocalOf localOf) {
    size_t best = count;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < count; ++i) {
        const float d = SquaredDistance(toWorld, localOf(items[i]), pos);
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
    builtTileSize = TileSize;
    const engine::Ref<GridController> self(this);
    if (cellTemplate && GridSize.x > 0 && GridSize.y > 0) {
        const size_t count = static_cast<size_t>(GridSize.x) * static_cast<size_t>(GridSize.y) * 4;
        allGrids.reserve(count);
        states.reserve(count);
        centers.reserve(count);
        byCoord.reserve(count);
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
            // Parked until a level asks for it; under the switched-off grid this wakes nothing.
            obj.SetActive(false);
            g->ownTransform = &obj.transform();
            g->ownTransform->SetLocalPosition({c.x, c.y, 0});
            g->SetOriginPos({c.x, c.y, 0});
            g->owner = self;
            g->gridIndex = static_cast<uint32_t>(allGrids.size());
            g->UpdateSortingOrder();
            g->HideHint(true);
            allGrids.push_back(g);
            states.push_back(CellState::Made);
            centers.push_back(g->Center);
            byCoord.emplace(PackCoord(GridCoord{x, y}), g);  // the first cell of a coordinate
        }
    }
    liveIndices.resize(allGrids.size());
    std::iota(liveIndices.begin(), liveIndices.end(), 0u);
    SyncLive();
}

void GridController::ResetGrids() {
    // The cells on show are reset now; every other cell is reset when it is shown again, so a
    // level load leaves the cells it does not use switched off.
    for (size_t i = 0; i < allGrids.size(); ++i) {
        if (states[i] == CellState::Shown) {
            allGrids[i]->Reset();
        } else {
            states[i] = CellState::Parked;
        }
    }
    cellsMoved = false;  // every cell is, or will be when shown, at its rest position
    liveIndices.resize(allGrids.size());
    std::iota(liveIndices.begin(), liveIndices.end(), 0u);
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
    std::erase_if(liveIndices, [&](uint32_t i) {
        const engine::Vec2 c = centers[i];
        const bool outside = c.x < minX || c.x > maxX || c.y < minY || c.y > maxY;
        if (outside) {
            if (states[i] == CellState::Shown) {
                allGrids[i]->gameObject().SetActive(false);  // kept aside until ResetGrids
            }
            states[i] = CellState::Trimmed;
        }
        return outside;
    });
    for (const uint32_t i : liveIndices) {
        Show(i);
    }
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

VirtualGrid* GridController::GetGrid(GridCoord coord) {
    // The same answer as a walk over Grids: coordinates are unique, and a cell is in Grids
    // exactly while it is not trimmed.
    auto it = byCoord.find(PackCoord(coord));
    if (it == byCoord.end() || states[it->second->gridIndex] == CellState::Trimmed) {
        return nullptr;
    }
    return Show(it->second->gridIndex);
}

VirtualGrid* GridController::GetClosestGrid(engine::Vec3 pos) {
    // Cells are direct children: one parent matrix maps every local position to the world.
    const engine::Affine toWorld = transform().WorldMatrix();
    const size_t count = Grids.size();
    size_t best = count;
    if (!cellsMoved) {
        if (const std::optional<uint32_t> near = NearbyClosest(pos, toWorld)) {
            return Show(*near);
        }
    }
    if (!cellsMoved && livePositions.size() == count) {
        best = ClosestIndex(livePositions.data(), count, toWorld, pos,
                            [](const engine::Vec3& p) { return p; });
    } else {
        best = ClosestIndex(Grids.data(), count, toWorld, pos,
                            [](const VirtualGrid* g) { return g->ownTransform->localPosition(); });
    }
    return best < count ? Show(liveIndices[best]) : nullptr;
}

std::optional<uint32_t> GridController::NearbyClosest(engine::Vec3 pos,
                                                      const engine::Affine& toWorld) const {
    const float w = builtTileSize.x;
    const float rowStep = 0.75f * builtTileSize.y;
    const bool translatedOnly =
        toWorld.a == 1 && toWorld.b == 0 && toWorld.c == 0 && toWorld.d == 1;
    if (!translatedOnly || !(w > 0) || !(rowStep > 0)) {
        return std::nullopt;
    }
    const float column = (pos.x - toWorld.tx) / w;
    const float row = (pos.y - toWorld.ty - kCellCenterOffsetY) / rowStep;
    // Beyond the grid there is nothing near; the walk finds the nearest remaining cell.
    constexpr float kFar = 1e4f;
    if (!(std::fabs(column) < kFar) || !(std::fabs(row) < kFar)) {
        return std::nullopt;
    }
    constexpr int32_t kReach = 1;
    const auto midRow = static_cast<int32_t>(std::lround(row));
    uint32_t best = std::numeric_limits<uint32_t>::max();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int32_t y = midRow - kReach; y <= midRow + kReach; ++y) {
        const float shift = IsOddRow(y) ? 0.5f : 0.0f;
        const auto midColumn = static_cast<int32_t>(std::lround(column - shift));
        for (int32_t x = midColumn - kReach; x <= midColumn + kReach; ++x) {
            const auto it = byCoord.find(PackCoord(GridCoord{x, y}));
            if (it == byCoord.end()) {
                continue;
            }
            const uint32_t i = it->second->gridIndex;
            if (states[i] == CellState::Trimmed) {
                continue;
            }
            const float d = SquaredDistance(toWorld, {centers[i].x, centers[i].y, 0}, pos);
            if (d < bestDistance || (d == bestDistance && i < best)) {
                bestDistance = d;
                best = i;
            }
        }
    }
    // A cell in another row is more than reach + 1/2 rows away, one in these rows more than
    // reach + 1/2 cells along its row: with a margin for rounding, the walk's answer.
    const float planar = (static_cast<float>(kReach) + 0.5f) * std::min(w, rowStep);
    const float dz = toWorld.tz - pos.z;
    const float others = planar * planar + dz * dz;
    if (best == std::numeric_limits<uint32_t>::max() || !(bestDistance < others * 0.999f)) {
        return std::nullopt;
    }
    return best;
}

VirtualGrid* GridController::GetOverlapGrid(engine::Vec3 pos) {
    for (size_t k = 0; k < Grids.size(); ++k) {
        if (Grids[k]->IsContainsPoint(pos)) {
            return Show(liveIndices[k]);
        }
    }
    return nullptr;
}

void GridController::ClearEvent(std::span<VirtualGrid* const> usedGrids) {
    // Every live cell takes part; after the framing they are all on show already.
    for (const uint32_t i : liveIndices) {
        Show(i);
    }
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
    // Cells switched off take the theme when they are reset on their way back.
    for (size_t i = 0; i < allGrids.size(); ++i) {
        if (states[i] == CellState::Shown && allGrids[i]->isActiveAndEnabled()) {
            allGrids[i]->UpdateTheme();
        }
    }
}

void GridController::RemoveAllGrids() {
    for (VirtualGrid* g : allGrids) {
        g->owner.Reset();  // leaving by the controller's hand, not as a stranger
        engine::Destroy(&g->gameObject());
    }
    allGrids.clear();
    states.clear();
    centers.clear();
    byCoord.clear();
    liveIndices.clear();
    Grids.clear();
    livePositions.clear();
    cellsMoved = false;
}

void GridController::Forget(VirtualGrid* grid) {
    const uint32_t at = grid->gridIndex;
    if (tearingDown || at >= allGrids.size() || allGrids[at] != grid) {
        return;
    }
    allGrids.erase(allGrids.begin() + at);
    states.erase(states.begin() + at);
    centers.erase(centers.begin() + at);
    for (size_t i = at; i < allGrids.size(); ++i) {
        allGrids[i]->gridIndex = static_cast<uint32_t>(i);
    }
    std::erase(liveIndices, at);
    for (uint32_t& i : liveIndices) {
        i -= i > at ? 1 : 0;
    }
    if (auto it = byCoord.find(PackCoord(grid->Coord()));
        it != byCoord.end() && it->second == grid) {
        byCoord.erase(it);
    }
    SyncLive();
}

VirtualGrid* GridController::Show(uint32_t index) {
    VirtualGrid* g = allGrids[index];
    const CellState was = states[index];
    if (was == CellState::Parked || was == CellState::Made) {
        states[index] = CellState::Shown;
        g->gameObject().SetActive(true);
        if (was == CellState::Parked) {
            g->Reset();
        }
    }
    return g;
}

void GridController::SyncLive() {
    // A live cell rests at its centre (a parked one once shown) until cellsMoved says otherwise.
    Grids.clear();
    Grids.reserve(liveIndices.size());
    livePositions.clear();
    livePositions.reserve(liveIndices.size());
    for (const uint32_t i : liveIndices) {
        Grids.push_back(allGrids[i]);
        livePositions.push_back({centers[i].x, centers[i].y, 0});
    }
}
