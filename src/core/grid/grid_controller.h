// GridController: the diamond grid. Every coordinate of the grid has a cell, but the cell's
// objects are made only when a look-up hands it out, the framing shows it or the clear
// animates it, and are then kept for the whole run: a level shows a few hundred of the 20,000
// cells, and making them all cost most of the game's memory and a long start-up frame.
// Framing a level trims the live cells to those around the view (look-ups walk only those)
// and shows those that show on the screen, the margin's waiting until handed out;
// the trimmed cells are kept aside, switched off, and ResetGrids brings every cell back for
// the next level. The geometry of every coordinate (centre, live or trimmed) is kept in
// contiguous lists, so the walks over all cells need no cell objects.
//
// A cell that is back but not yet asked for stays switched off ("parked") until it is handed
// out; it is then switched on and reset. A level load so touches only the cells around the
// old and the new view, not all 20,000.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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
    void SetThemeSource(ThemeColorsSource source);
    void SetCameraSource(CameraFrameSource source) { cameraSource = std::move(source); }
    ThemeColors* Theme() const { return themeSource ? themeSource() : nullptr; }
    CameraFrame* Camera() const { return cameraSource ? cameraSource() : nullptr; }

    // The live cells made so far, in coordinate order (column by column, each from the
    // bottom): after ResetGrids every made cell, after ClearOutterGrids every cell around the
    // view. Read it freely; only the controller changes it. A cell in it may still be parked
    // (switched off) until a look-up below hands it out.
    std::vector<VirtualGrid*> Grids;

    void Initialize();
    // Lays out the grid's coordinates with no cell made yet (dropping any made before), and
    // switches the grid's object off.
    void InitVirtualGrids();
    // Makes ahead, switched off, the cells a framing as wide as the widest level's, around the
    // default level frame's centre at the reference shape, would keep: levels are framed near
    // it, so the splash makes them while it waits and the first level's build finds them made.
    void PrepareUsualView();
    // Brings every cell back, in coordinate order: the cells on show are reset now, the others
    // when they are first handed out.
    void ResetGrids();
    // Takes the cells more than 5 units outside the camera's view out of the live cells and
    // shows (making them if need be) those that show; the rest wait until handed out.
    void ClearOutterGrids();

    engine::Vec2 GetTilePosbyCoord(GridCoord coord) const;
    GridCoord GetDownLeftCoord(GridCoord coord) const;
    GridCoord GetDownRightCoord(GridCoord coord) const;
    GridCoord GetUpLeftCoord(GridCoord coord) const;
    GridCoord GetUpRightCoord(GridCoord coord) const;

    // The live cell with that coordinate, or none.
    VirtualGrid* GetGrid(GridCoord coord);
    VirtualGrid* GetGrid(int32_t x, int32_t y) { return GetGrid(GridCoord{x, y}); }
    // The live cell nearest to `pos` (in 3D); the earliest in coordinate order wins a tie.
    // None without cells.
    VirtualGrid* GetClosestGrid(engine::Vec3 pos);
    // The first live cell, in coordinate order, whose corners contain `pos`, or none.
    VirtualGrid* GetOverlapGrid(engine::Vec3 pos);

    // Every hint marker shrinks; every live cell not in `usedGrids` sinks.
    void ClearEvent(std::span<VirtualGrid* const> usedGrids);
    // A cell of this grid under a solved tile hops, then takes the foreground colour; a cell
    // that is not one of the grid's live cells is left as it is.
    void ClearSnapGrid(VirtualGrid& cell);

    // Every cell made so far, live or trimmed.
    size_t AllGridCount() const { return made.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Of a coordinate. Absent: no cell (its copy failed, or it was destroyed from outside).
    // Trimmed: not live; a made cell is switched off. Parked: live, reset when handed out.
    // Fresh: live, handed out as made (not reset since InitVirtualGrids). Shown: live, made and
    // switched on. A live coordinate's cell is made when it is handed out.
    enum class CellState : uint8_t { Absent, Trimmed, Parked, Fresh, Shown };

    void RemoveAllGrids();
    // What a made cell reports: a move, or its destruction from outside (it leaves the lists).
    void HearCell(VirtualGrid& cell, CellReport report);
    void Forget(const VirtualGrid& cell);
    // Hands out the live cell at `index`: made if need be, a parked or fresh one switched on (a
    // parked one reset), a shown one as it is. None when its copy fails: the coordinate is
    // then absent.
    VirtualGrid* Show(uint32_t index);
    // Makes the cell of the coordinate at `index`, switched off, among the controller's
    // children in coordinate order (equal sorting orders draw in tree order).
    VirtualGrid* MakeCell(uint32_t index);
    // Show for one look-up: the live lists follow (a failed copy leaves them).
    VirtualGrid* Hand(uint32_t index);
    // Shows every live cell; the failed copies leave the live cells.
    void ShowEveryLiveCell();
    // The same for the live cells whose centres lie in the box.
    void ShowLiveCellsIn(engine::Vec2 min, engine::Vec2 max);
    GridCoord CoordOf(uint32_t index) const;
    // The index of an on-grid coordinate; none off the grid.
    std::optional<uint32_t> IndexOf(GridCoord coord) const;
    // The index of a made cell, from its coordinate.
    uint32_t IndexOfCell(const VirtualGrid& cell) const;
    bool Live(uint32_t index) const {
        return states[index] != CellState::Absent && states[index] != CellState::Trimmed;
    }
    // Grids and the live positions from liveIndices.
    void SyncLive();
    // GetClosestGrid's answer from the few cells around `pos` while every cell rests, when
    // no other cell can be as close; none sends the search over every live cell.
    std::optional<uint32_t> NearbyClosest(engine::Vec3 pos, const engine::Affine& toWorld) const;
    // One theme listener for the whole grid, relayed to every enabled cell: thousands of
    // listeners would make each add and remove on the event a walk over all of them.
    void RelayTheme();

    CellTemplate cellTemplate;
    engine::Vec2 builtTileSize;  // the TileSize the grid was laid out with
    GridCoord builtSize;         // and the GridSize
    // By coordinate index (coordinate order), made or not: the cell (none until made), the
    // state and the centre. The walks over all cells read these contiguous lists.
    std::vector<VirtualGrid*> cells;
    std::vector<CellState> states;
    std::vector<engine::Vec2> centers;
    std::vector<uint32_t> made;  // the indices of the made cells, in coordinate order
    // The live coordinates' indices, in coordinate order, and their rest positions: a cell
    // rests at its centre until cellsMoved says otherwise (only a cell's own clear animations
    // move it, and ResetGrids puts every cell back).
    std::vector<uint32_t> liveIndices;
    std::vector<engine::Vec3> livePositions;
    bool cellsMoved = false;
    // Inside ShowEveryLiveCell: cells made out of coordinate order are sorted at its end.
    bool orderLater = false;
    bool outOfOrder = false;
    bool tearingDown = false;
    ThemeColorsSource themeSource;
    CameraFrameSource cameraSource;
    engine::Ref<ThemeColors> joinedTheme;
    engine::EventToken themeToken = 0;
};
