// GridController: makes every cell of the diamond grid once, at start-up, and keeps them for
// the whole run. Framing a level trims the live cells to those around the view (look-ups walk
// only those); the trimmed cells are kept aside, switched off, and ResetGrids brings every
// cell back in creation order for the next level. No cell is created after start-up.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/grid/camera_frame.h"
#include "core/grid/theme_colors.h"
#include "core/grid/virtual_grid.h"
#include "core/level/grid_coord.h"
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
    // after ClearOutterGrids. Read it freely; only the controller changes it.
    std::vector<VirtualGrid*> Grids;

    void Initialize();
    // Makes all cells (column by column), then switches the grid's object off.
    void InitVirtualGrids();
    // Brings every cell back, in creation order, and resets each one.
    void ResetGrids();
    // Takes the cells more than 5 units outside the camera's view out of the live cells.
    void ClearOutterGrids();

    engine::Vec2 GetTilePosbyCoord(GridCoord coord) const;
    GridCoord GetDownLeftCoord(GridCoord coord) const;
    GridCoord GetDownRightCoord(GridCoord coord) const;
    GridCoord GetUpLeftCoord(GridCoord coord) const;
    GridCoord GetUpRightCoord(GridCoord coord) const;

    // The first live cell with that coordinate, or none.
    VirtualGrid* GetGrid(GridCoord coord) const;
    VirtualGrid* GetGrid(int32_t x, int32_t y) const { return GetGrid(GridCoord{x, y}); }
    // The live cell nearest to `pos` (in 3D); the earliest wins a tie. None without cells.
    VirtualGrid* GetClosestGrid(engine::Vec3 pos) const;
    // The first live cell whose corners contain `pos`, or none.
    VirtualGrid* GetOverlapGrid(engine::Vec3 pos) const;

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

    void RemoveAllGrids();
    // A cell destroyed from outside leaves the lists.
    void Forget(VirtualGrid* grid);
    // One theme listener for the whole grid, relayed to every enabled cell: thousands of
    // listeners would make each add and remove on the event a walk over all of them.
    void RelayTheme();
    // Grids changed: rebuild the parallel positions.
    void SyncLive();
    // A cell starts to move away from its rest position.
    void CellMoved() { cellsMoved = true; }

    CellTemplate cellTemplate;
    std::vector<VirtualGrid*> allGrids;                  // creation order, live and trimmed
    std::unordered_map<uint64_t, VirtualGrid*> byCoord;  // every cell by packed coordinate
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
