// GridController: makes every cell of the diamond grid once, at start-up, and keeps them for
// the whole run. Framing a level trims the live cells to those around the view (look-ups walk
// only those); the trimmed cells are kept aside, switched off, and ResetGrids brings every
// cell back in creation order for the next level. No cell is created after start-up.
//
// A cell that is back but not yet asked for stays switched off ("parked") until a look-up
// hands it out, the framing keeps it or the clear animates it; it is then switched on and
// reset. A level load so touches only the cells around the old and the new view, not all
// 20,000: switching every cell on and most of them off again cost a whole frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/grid/camera_frame.h"
#include "core/grid/theme_colors.h"
#include "core/grid/virtual_grid.h"
#include "core/level/grid_coord.h"
#include "engine/affine.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/single_instance.h"

class GridController : public engine::Component,
                       public engine::SingleInstance<GridController, /*SurvivesLoads=*/true> {
public:
    // The cell template: makes one cell object under `parent` and returns its cell, or none
    // when the copy failed.
    using CellTemplate = std::function<VirtualGrid*(engine::GameObject& parent)>;

    GridController() : engine::Component(false) {}
    ~GridController() override;

    // Scene settings. TileSize: x the cell width and the distance between the cells of a
    // row, y the vertical unit (rows are 0.75 y apart). GridSize: half the columns and rows.
    engine::Vec2 TileSize{1.0f, 0.75f};
    GridCoord GridSize{50, 100};
    void SetCellTemplate(CellTemplate cellTemplate) {
        this->cellTemplate = std::move(cellTemplate);
    }
    // Where the cells find the theme they follow, and the camera whose view trims them;
    // handed over by whoever builds the grid. Without one, cells keep their colours and
    // nothing is trimmed.
    void SetThemeSource(ThemeColorsSource source) { themeSource = std::move(source); }
    void SetCameraSource(CameraFrameSource source) { cameraSource = std::move(source); }
    ThemeColors* Theme() const { return themeSource ? themeSource() : nullptr; }
    CameraFrame* Camera() const { return cameraSource ? cameraSource() : nullptr; }

    // The live cells, in creation order: every cell after ResetGrids, those around the view
    // after ClearOutterGrids. Read it freely; only the controller changes it. A cell in it may
    // still be parked (switched off) until a look-up below hands it out.
    std::vector<VirtualGrid*> Grids;

    void Initialize();
    // Makes all cells (column by column), then switches the grid's object off.
    void InitVirtualGrids();
    // Brings every cell back, in creation order: the cells on show are reset now, the others
    // when they are first handed out.
    void ResetGrids();
    // Takes the cells more than 5 units outside the camera's view out of the live cells and
    // shows the rest.
    void ClearOutterGrids();

    engine::Vec2 GetTilePosbyCoord(GridCoord coord) const;
    GridCoord GetDownLeftCoord(GridCoord coord) const;
    GridCoord GetDownRightCoord(GridCoord coord) const;
    GridCoord GetUpLeftCoord(GridCoord coord) const;
    GridCoord GetUpRightCoord(GridCoord coord) const;

    // The first live cell with that coordinate, or none.
    VirtualGrid* GetGrid(GridCoord coord);
    VirtualGrid* GetGrid(int32_t x, int32_t y) { return GetGrid(GridCoord{x, y}); }
    // The live cell nearest to `pos` (in 3D); the earliest wins a tie. None without cells.
    VirtualGrid* GetClosestGrid(engine::Vec3 pos);
    // The first live cell whose corners contain `pos`, or none.
    VirtualGrid* GetOverlapGrid(engine::Vec3 pos);

    // Every hint marker shrinks; every live cell not in `usedGrids` sinks.
    void ClearEvent(std::span<VirtualGrid* const> usedGrids);

    // Every cell made at start-up, live or trimmed.
    size_t AllGridCount() const { return allGrids.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class VirtualGrid;

    // Trimmed: switched off and out of Grids. Parked: in Grids, switched off, reset when
    // handed out. Made: in Grids, switched off since start-up, handed out as made. Shown: in
    // Grids and switched on.
    enum class CellState : uint8_t { Trimmed, Parked, Made, Shown };

    void RemoveAllGrids();
    // A cell destroyed from outside leaves the lists.
    void Forget(VirtualGrid* grid);
    // A parked or made cell is switched on (a parked one reset); a shown one is returned as
    // it is.
    VirtualGrid* Show(uint32_t index);
    // Grids and the live positions from liveIndices.
    void SyncLive();
    // GetClosestGrid's answer from the few cells around `pos` while every cell rests, when
    // no other cell can be as close; none sends the search over every live cell.
    std::optional<uint32_t> NearbyClosest(engine::Vec3 pos, const engine::Affine& toWorld) const;
    // One theme listener for the whole grid, relayed to every enabled cell: thousands of
    // listeners would make each add and remove on the event a walk over all of them.
    void RelayTheme();
    // A cell starts to move away from its rest position.
    void CellMoved() { cellsMoved = true; }

    CellTemplate cellTemplate;
    engine::Vec2 builtTileSize;  // the TileSize the cells were made with
    // Every cell in creation order, live and trimmed, with its state and its centre: the walks
    // over all cells read these contiguous lists, not 20,000 scattered cells.
    std::vector<VirtualGrid*> allGrids;
    std::vector<CellState> states;
    std::vector<engine::Vec2> centers;
    std::unordered_map<uint64_t, VirtualGrid*> byCoord;  // every cell by packed coordinate
    // Each live cell's index in allGrids, parallel to Grids.
    std::vector<uint32_t> liveIndices;
    // The live cells' local positions, parallel to Grids, for a walk over contiguous data.
    // Valid while every cell is at rest: only a cell's own clear animations move it, and
    // they set cellsMoved until ResetGrids puts every cell back.
    std::vector<engine::Vec3> livePositions;
    bool cellsMoved = false;
    bool tearingDown = false;
    ThemeColorsSource themeSource;
    CameraFrameSource cameraSource;
    engine::Ref<ThemeColors> joinedTheme;
    engine::EventToken themeToken = 0;
};
