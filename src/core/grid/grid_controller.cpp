// GridController: making, trimming and restoring of the cells, the geometric questions of
// the board and the grid's part of the clear. Positions come from grid_geometry.h; the cells
// are direct children of the controller's object, in coordinate order, so their local
// positions are grid positions and equal sorting orders draw as if every cell existed.
#include "core/grid/grid_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

#include "core/level/grid_geometry.h"
#include "core/level/level_frame.h"
#include "core/level/usable_cells.h"
#include "engine/affine.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/transform.h"

namespace {

// Cells further than this outside the view are trimmed, in world units on every side.
constexpr float kTrimMargin = 5.0f;

// The camera size of the widest levels (a board of ten columns).
constexpr float kUsualLargestCameraSize = 13.0f;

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
    if (!made.empty()) {
        RemoveAllGrids();
    }
    // Off from the start: the play scene switches the grid on.
    gameObject().SetActive(false);
    builtTileSize = TileSize;
    const bool any = cellTemplate && GridSize.x > 0 && GridSize.y > 0;
    builtSize = any ? GridSize : GridCoord{0, 0};
    const size_t count = 4 * static_cast<size_t>(builtSize.x) * static_cast<size_t>(builtSize.y);
    cells.assign(count, nullptr);
    states.assign(count, CellState::Fresh);
    centers.resize(count);
    const CellSpacing size{TileSize.x, TileSize.y};
    for (uint32_t i = 0; i < count; ++i) {
        const GridPoint c = CellCenterOf(CoordOf(i), size);
        centers[i] = {c.x, c.y};
    }
    liveIndices.resize(count);
    std::iota(liveIndices.begin(), liveIndices.end(), 0u);
    cellsMoved = false;
    SyncLive();
}

GridCoord GridController::CoordOf(uint32_t index) const {
    const auto column = static_cast<uint32_t>(2 * builtSize.y);
    return {static_cast<int32_t>(index / column) - builtSize.x,
            static_cast<int32_t>(index % column) - builtSize.y};
}

std::optional<uint32_t> GridController::IndexOf(GridCoord coord) const {
    if (coord.x < -builtSize.x || coord.x >= builtSize.x || coord.y < -builtSize.y ||
        coord.y >= builtSize.y) {
        return std::nullopt;
    }
    return static_cast<uint32_t>((coord.x + builtSize.x) * (2 * builtSize.y) +
                                 (coord.y + builtSize.y));
}

uint32_t GridController::IndexOfCell(const VirtualGrid& cell) const {
    // A made cell's coordinate is on the grid it was made for; a cell of an older layout
    // (still on its way out) maps past every index.
    return IndexOf(cell.Coord()).value_or(std::numeric_limits<uint32_t>::max());
}

void GridController::SetThemeSource(ThemeColorsSource source) {
    themeSource = std::move(source);
    for (const uint32_t i : made) {
        cells[i]->SetThemeSource(themeSource);
    }
}

VirtualGrid* GridController::MakeCell(uint32_t index) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        return nullptr;
    }
    // One build batch around the copy: the cell is switched off before anything in it wakes,
    // as every cell waits until it is handed out.
    e->BeginBuild();
    VirtualGrid* g = cellTemplate(gameObject());
    if (g) {
        g->gameObject().SetActive(false);
    }
    e->EndBuild();
    if (!g) {
        return nullptr;  // a failed copy leaves the coordinate without a cell
    }
    const GridCoord coord = CoordOf(index);
    const CellSpacing size{builtTileSize.x, builtTileSize.y};
    const engine::Vec2 c = centers[index];
    const std::array<GridPoint, 4> corners = CellCornersAround({c.x, c.y}, size);
    engine::GameObject& obj = g->gameObject();
    obj.SetName(CellName(coord.x, coord.y));
    g->SetThemeSource(themeSource);
    g->Place(coord, c,
             {{{corners[0].x, corners[0].y},
               {corners[1].x, corners[1].y},
               {corners[2].x, corners[2].y},
               {corners[3].x, corners[3].y}}});
    g->OnReport.Add(this, [](GridController& grid, VirtualGrid& cell, CellReport report) {
        grid.HearCell(cell, report);
    });
    const auto at = std::lower_bound(made.begin(), made.end(), index);
    if (at != made.end() && orderLater) {
        outOfOrder = true;  // the batch sorts the children once at its end
    } else if (at != made.end()) {
        // While the controller's children are just its cells (the new one last), a cell's
        // place among them is its rank among the made cells: no walk over the children.
        const bool onlyCells = gameObject().children().size() == made.size() + 1;
        obj.SetSiblingIndex(onlyCells ? static_cast<int>(at - made.begin())
                                      : cells[*at]->gameObject().SiblingIndex());
    }
    made.insert(at, index);
    cells[index] = g;
    return g;
}

void GridController::PrepareUsualView() {
    // Around the default centre, as wide as the largest framing a level gets at the reference
    // shape: the first level's framing then meets made cells, whatever its size.
    const LevelFrame usual;
    ScreenView view = ViewOf(usual, kScreenShapes[0].aspect);
    const float widen = kUsualLargestCameraSize / usual.CameraSize();
    view.halfWidth *= widen;
    view.halfHeight *= widen;
    const float minX = view.center.x - view.halfWidth - kTrimMargin;
    const float maxX = view.center.x + view.halfWidth + kTrimMargin;
    const float minY = view.center.y - view.halfHeight - kTrimMargin;
    const float maxY = view.center.y + view.halfHeight + kTrimMargin;
    bool any = false;
    for (const uint32_t i : liveIndices) {
        const engine::Vec2 c = centers[i];
        if (cells[i] == nullptr && !(c.x < minX || c.x > maxX || c.y < minY || c.y > maxY)) {
            if (!MakeCell(i)) {
                states[i] = CellState::Absent;
            }
            any = true;
        }
    }
    if (any) {
        std::erase_if(liveIndices, [this](uint32_t i) { return states[i] == CellState::Absent; });
        SyncLive();
    }
}

void GridController::ResetGrids() {
    // The cells on show are reset now; every other cell is reset when it is shown again, so a
    // level load leaves the cells it does not use switched off (or not made at all).
    liveIndices.clear();
    for (uint32_t i = 0; i < states.size(); ++i) {
        if (states[i] == CellState::Absent) {
            continue;
        }
        if (states[i] == CellState::Shown) {
            cells[i]->Reset();
        } else {
            states[i] = CellState::Parked;
        }
        liveIndices.push_back(i);
    }
    cellsMoved = false;  // every cell is, or will be when shown, at its rest position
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
                cells[i]->gameObject().SetActive(false);  // kept aside until ResetGrids
            }
            states[i] = CellState::Trimmed;
        }
        return outside;
    });
    // Only the cells that show are shown (made if need be); the others around the view wait,
    // parked or not made, until a look-up hands them out or the clear moves them all. A
    // board that fills a wider view so makes the cells it shows, not its margins too.
    engine::Vec3 lo, hi;
    cam->ShownCorners(lo, hi);
    const float reachX = 0.5f * builtTileSize.x, reachY = 0.75f * builtTileSize.y;
    ShowLiveCellsIn({std::min(lo.x, hi.x) - reachX, std::min(lo.y, hi.y) - reachY},
                    {std::max(lo.x, hi.x) + reachX, std::max(lo.y, hi.y) + reachY});
}

engine::Vec2 GridController::GetTilePosbyCoord(GridCoord coord) const {
    const GridPoint p = TilePosOf(coord, CellSpacing{TileSize.x, TileSize.y});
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
    const std::optional<uint32_t> index = IndexOf(coord);
    return index && Live(*index) ? Hand(*index) : nullptr;
}

VirtualGrid* GridController::GetClosestGrid(engine::Vec3 pos) {
    // Cells are direct children: one parent matrix maps every local position to the world.
    const engine::Affine toWorld = transform().WorldMatrix();
    // A cell whose copy fails leaves the live cells; the search then runs again.
    while (!liveIndices.empty()) {
        std::optional<uint32_t> found;
        if (!cellsMoved) {
            found = NearbyClosest(pos, toWorld);
        }
        if (!found) {
            const size_t count = liveIndices.size();
            size_t best = count;
            if (!cellsMoved) {
                best = ClosestIndex(livePositions.data(), count, toWorld, pos,
                                    [](const engine::Vec3& p) { return p; });
            } else {
                best = ClosestIndex(liveIndices.data(), count, toWorld, pos, [this](uint32_t i) {
                    const engine::Vec2 c = centers[i];
                    return states[i] == CellState::Shown ? cells[i]->LocalPosition()
                                                         : engine::Vec3{c.x, c.y, 0};
                });
            }
            if (best == count) {
                return nullptr;
            }
            found = liveIndices[best];
        }
        if (VirtualGrid* g = Hand(*found)) {
            return g;
        }
    }
    return nullptr;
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
            const std::optional<uint32_t> index = IndexOf(GridCoord{x, y});
            if (!index || !Live(*index)) {
                continue;
            }
            const uint32_t i = *index;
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
    // A cell not made yet has the corners it will be made with.
    const CellSpacing size{builtTileSize.x, builtTileSize.y};
    bool again = true;
    while (again) {
        again = false;
        for (const uint32_t i : liveIndices) {
            const engine::Vec2 c = centers[i];
            const bool over =
                cells[i] != nullptr
                    ? cells[i]->IsContainsPoint(pos)
                    : CornersContainPoint(CellCornersAround({c.x, c.y}, size), {pos.x, pos.y});
            if (over) {
                if (VirtualGrid* g = Hand(i)) {
                    return g;
                }
                again = true;  // its copy failed: it has left the live cells
                break;
            }
        }
    }
    return nullptr;
}

void GridController::ClearEvent(std::span<VirtualGrid* const> usedGrids) {
    // Every live cell takes part; after the framing they are all on show already.
    ShowEveryLiveCell();
    for (VirtualGrid* g : Grids) {
        g->HideHint(false);
    }
    for (VirtualGrid* g : Grids) {
        if (std::find(usedGrids.begin(), usedGrids.end(), g) == usedGrids.end()) {
            g->ClearEvent();
        }
    }
}

void GridController::ClearSnapGrid(VirtualGrid& cell) {
    const uint32_t at = IndexOfCell(cell);
    if (at < cells.size() && cells[at] == &cell && Live(at)) {
        cell.ClearSnapGrid();
    }
}

void GridController::OnEnable() {
    if (ThemeColors* theme = Theme()) {
        joinedTheme = theme;
        themeToken =
            theme->OnUpdateTheme.Add(this, [](GridController& grid) { grid.RelayTheme(); });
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
    for (const uint32_t i : made) {
        if (states[i] == CellState::Shown && cells[i]->isActiveAndEnabled()) {
            cells[i]->UpdateTheme();
        }
    }
}

void GridController::RemoveAllGrids() {
    for (const uint32_t i : made) {
        cells[i]->OnReport.Clear();  // leaving by the controller's hand, not as a stranger
        engine::Destroy(&cells[i]->gameObject());
    }
    made.clear();
    cells.clear();
    states.clear();
    centers.clear();
    liveIndices.clear();
    Grids.clear();
    livePositions.clear();
    cellsMoved = false;
}

void GridController::HearCell(VirtualGrid& cell, CellReport report) {
    switch (report) {
        case CellReport::Moved:
            cellsMoved = true;
            break;
        case CellReport::Destroyed:
            Forget(cell);
            break;
    }
}

void GridController::Forget(const VirtualGrid& cell) {
    const uint32_t at = IndexOfCell(cell);
    if (tearingDown || at >= cells.size() || cells[at] != &cell) {
        return;
    }
    cells[at] = nullptr;
    states[at] = CellState::Absent;  // not made again
    std::erase(made, at);
    std::erase(liveIndices, at);
    SyncLive();
}

VirtualGrid* GridController::Show(uint32_t index) {
    if (!Live(index)) {
        return nullptr;
    }
    VirtualGrid* g = cells[index];
    if (!g) {
        g = MakeCell(index);
        if (!g) {
            states[index] = CellState::Absent;
            return nullptr;
        }
    }
    const CellState was = states[index];
    if (was == CellState::Parked || was == CellState::Fresh) {
        states[index] = CellState::Shown;
        g->gameObject().SetActive(true);
        if (was == CellState::Parked) {
            g->Reset();
        }
    }
    return g;
}

VirtualGrid* GridController::Hand(uint32_t index) {
    const bool wasMade = cells[index] != nullptr;
    VirtualGrid* g = Show(index);
    if (!g) {
        std::erase(liveIndices, index);
        SyncLive();
    } else if (!wasMade) {
        // A new cell joins the live cells in its place; the rest positions stay as they are.
        Grids.insert(std::lower_bound(
                         Grids.begin(), Grids.end(), index,
                         [this](const VirtualGrid* c, uint32_t i) { return IndexOfCell(*c) < i; }),
                     g);
    }
    return g;
}

void GridController::ShowEveryLiveCell() {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    ShowLiveCellsIn({-kInf, -kInf}, {kInf, kInf});
}

void GridController::ShowLiveCellsIn(engine::Vec2 min, engine::Vec2 max) {
    // While the children are just the cells, the new ones are put in place by one sort at the
    // end: moving each into place would cost a walk of the children a cell.
    orderLater = gameObject().children().size() == made.size();
    outOfOrder = false;
    for (const uint32_t i : liveIndices) {
        const engine::Vec2 c = centers[i];
        if (c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y) {
            Show(i);
        }
    }
    orderLater = false;
    if (outOfOrder && gameObject().children().size() == made.size()) {
        gameObject().SortChildren([this](const engine::GameObject& child) -> int64_t {
            const VirtualGrid* cell = child.GetComponent<VirtualGrid>();
            return cell ? IndexOfCell(*cell) : std::numeric_limits<int64_t>::max();
        });
    }
    std::erase_if(liveIndices, [this](uint32_t i) { return states[i] == CellState::Absent; });
    SyncLive();
}

void GridController::SyncLive() {
    // A live cell rests at its centre (a parked one once shown) until cellsMoved says otherwise.
    Grids.clear();
    livePositions.clear();
    livePositions.reserve(liveIndices.size());
    for (const uint32_t i : liveIndices) {
        if (cells[i] != nullptr) {
            Grids.push_back(cells[i]);
        }
        livePositions.push_back({centers[i].x, centers[i].y, 0});
    }
}
