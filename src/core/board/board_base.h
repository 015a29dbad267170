// BoardBase: the board of one level. It builds the tiles of a LevelData on the diamond grid,
// works out each tile's neighbour count, gathers the movable tiles into groups, snaps the
// fixed tiles, frames the camera and scatters the groups to the spawn points; then it takes
// the player's drags (a press lifts a whole group, a release snaps it only when every tile
// finds a suitable free cell of its own) and decides when the level is solved. It owns its
// tiles and groups (children of its object); fingers live beside it, under its parent.
// It knows nothing above the puzzle: the camera, the spawn points and the touch gate come as
// sources from whoever builds it, and it signals a pick, a drop and the solve through its
// events, which the play screen answers with sound, haptics and the flow.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/board/move_history.h"
#include "core/grid/camera_frame.h"
#include "core/grid/virtual_grid.h"
#include "core/input/touchable_object.h"
#include "core/level/grid_coord.h"
#include "core/level/level_data.h"
#include "core/level/level_frame.h"
#include "core/level/link_rule.h"
#include "core/level/slot_point_type.h"
#include "core/level/stored_board.h"
#include "engine/back_action.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"

class Finger;
class SpawnPoint;
class TileBase;
class TileGroup;
class VirtualGrid;

class BoardBase : public Tamsel::Touchable::TouchableObject {
public:
    // Scene settings: copy the tile and finger templates (a root object each); none when the
    // copy failed.
    using TileTemplate = std::function<TileBase*()>;
    using FingerTemplate = std::function<Finger*()>;
    TileTemplate tileTemplate;
    FingerTemplate fingerTemplate;

    // Sources handed over by whoever builds the board (each may be empty): the camera that
    // frames the level, the next free spawn point for a group, and whether touches count now
    // (empty: always).
    using SpawnPointSource = std::function<SpawnPoint*()>;
    using TouchGate = std::function<bool()>;
    CameraFrameSource cameraSource;
    SpawnPointSource spawnPointSource;
    TouchGate touchGate;
    // Whether the player asked for tile marks (empty: no marks), read as the tiles are built.
    using FlagSource = std::function<bool()>;
    FlagSource tileMarksSource;

    // A movable group was lifted (after it was picked up).
    engine::Event<> OnPicked;
    // A group snapped onto cells and the level is not solved yet.
    engine::Event<> OnDropped;
    // The level is solved: raised with every tile once each has played its part of the clear.
    engine::Event<const std::vector<engine::Ref<TileBase>>&> OnSolved;

    // A release, an undo or a restart may have changed where the groups are.
    engine::Event<> OnPlaced;

    std::vector<engine::Ref<Finger>> fingers;
    std::vector<engine::Ref<TileGroup>> TileGroups;
    std::vector<engine::Ref<TileBase>> Tiles;

    // Builds the board; called once right after the board template was copied, with the
    // board at the world origin. Returns false when nothing could be built (no tile template,
    // or a level without slots, which is logged as an error).
    bool CreateTiles(const LevelData& data);
    bool Initialize(const LevelData& data) { return CreateTiles(data); }

    // The group numbered `group` (the last one with it); 0 gives none, a missing number makes
    // a new empty group.
    TileGroup* GetTileGroup(int32_t group);
    // The first slot nearest to the centre of the slots' box; logs a warning for no slots.
    GridCoord GetCenterTileCoord(const std::vector<SlotData>& slots) const;

    // Hints, with group numbers counted from 1.
    bool IsAvailableHint(int32_t index) const;
    bool ShowHint(int32_t index);
    void ShowAllHint();
    // The look of a hint for `group`: its colour, and its mark among the groups of that colour.
    HintLook HintLookOf(const TileGroup& group) const;

    // Tile marks on every colour tile and inside every hint marker from now on.
    void SetTileMarks(bool on);
    bool TileMarks() const { return tileMarks; }

    // Tutorial fingers over the start, end and duet tiles.
    void CreateFingers();
    void ShowFingers();
    void HideFingers();
    void ClearFingers();

    // The tile whose group is being carried, or none.
    TileBase* SelectedTile() const;

    // Keyboard play, while touches count: Tab lifts the next loose or placed group (putting the
    // one held back first; after the last group none is held and the key passes on to the
    // screen's controls), the arrows carry the held group a cell at a time, Return or Space
    // drops it by the rules of a drag, and Back (Escape) puts it back where it was lifted.
    // The keys it acts on are taken, so the screen's focus never sees them.
    TileGroup* KeyHeldGroup() const;

    // Moves: a drop onto cells, or a group taken off the grid. The moves made since the
    // level's start, less those taken back; and how many of them can still be taken back.
    int32_t MoveCount() const { return moveCount; }
    size_t UndoDepth() const { return history.Depth(); }
    // Takes back the newest move: its group goes back where it was, the way a release off
    // screen goes back to its spawn point. False with nothing to take back or while a group is
    // carried.
    bool Undo();
    // Every group back at its spawn point; no moves.
    void Restart();
    // Where each movable group is now, in group order; groups still at their spawn point left
    // out.
    std::vector<GroupPlace> Places() const;
    // Puts the groups where `places` says, with `moves` made; a group the places do not name
    // stays at its spawn point. All or nothing: when a group is unknown or cannot rest there,
    // the board is left at its start and false returned.
    bool RestorePlaces(const std::vector<GroupPlace>& places, int32_t moves);

protected:
    void Update() override;
    bool IsPickable(const Tamsel::Touchable::SelectObject& candidate) const override;
    void OnTouchBegan(engine::Vec2 touchPos) override;
    void OnTouchMoved(engine::Vec2 touchPos) override;
    void OnTouchEnded(engine::Vec2 touchPos) override;

private:
    void SetSelectedTile(TileBase* tile);
    bool IsTouchAllowed() const;
    // The tile drawn on top under a screen point, or none.
    TileBase* TopmostTileAt(engine::Vec2 touchPos) const;

    // Construction.
    TileBase* GetTilebyCoord(GridCoord coord, int32_t group) const;
    // Fills `out` (cleared first) with the tiles of `group`, in order.
    void GetTilesbyGroup(int32_t group, std::vector<TileBase*>& out) const;
    void UpdateWrapTiles();
    void UpdateNeedLinkCountTiles();
    void SnapStaticTiles();
    void UpdateCamera(engine::Vec2 min, engine::Vec2 max);
    void UpdateSpawn();

    // Dragging and snapping.
    // Every tile of the touched tile's group would rest wholly on screen, with the margin, and
    // clear of the interface's zones, as on the nearest supported screen shape.
    bool LandsOnUsableCells(const TileBase& touched);
    void ReturnToSpawn(TileGroup& group);
    // Moves (board_base_moves.cpp).
    TileGroup* FindGroup(int32_t group) const;
    GroupPlace PlaceOf(const TileGroup& group) const;
    // Puts the group at `place` at once, snapped when the place is on cells; false (the group
    // loose and unselected) when those cells cannot take it.
    bool PutGroup(TileGroup& group, const GroupPlace& place);
    // A group is about to be carried: where it was is kept for the move it may become. A glide
    // under way stops where it is seen (a finger picks up what it touches), or with `landGlide`
    // ends at its place (the keys step from cell to cell, and Back puts the group there).
    void StartCarry(TileGroup& group, bool landGlide);
    // Shows a group that was just put somewhere else travelling there from `from`; where it
    // stands for the rules is already its new place.
    void GlideFrom(TileGroup& group, engine::Vec3 from);
    // Counts the release of `group` as a move when it changed what stands on the grid.
    void CountMove(const TileGroup& group);
    bool OnScreen(engine::Vec2 world) const;
    bool SnapSelectedTiles(TileBase* source, bool init);
    bool IsUsedGrid(const VirtualGrid* grid) const;
    bool IsAvailableOverlapGrids(const std::vector<TileBase*>& tiles) const;
    void SnapToGrids(const std::vector<TileBase*>& tiles);
    void ClearOverlapGrids(const std::vector<TileBase*>& tiles);
    static bool BreaksRiverRule(const TileBase& tile, const VirtualGrid& cell);

    // The solved check.
    void CheckClear();
    bool IsCorrectConnected();
    // Neighbours of tile `index` at its current coordinate, as of the last solved check.
    int32_t GetNearTileCount(size_t index, bool isSameGroup) const;
    // The tiles' current coordinates, on-a-cell flags and needs, in tile order.
    void RefreshRuleState();
    Finger* CreateFinger(SlotPointType type, engine::Vec3 pos);

    // Keyboard play.
    enum class KeyStep { Left, Right, Up, Down };
    void ProcessKeys();
    // True when it took the key.
    bool HoldNextGroup();
    void Hold(TileGroup& group, TileBase& tile);
    void MoveHeld(KeyStep step);
    void DropHeld();
    void PutBackHeld();
    void ReleaseHold();
    // Drops the carried group by the rules of a drag: back to its spawn point where it would
    // rest off the usable cells, else snapped (and the solve checked) when it fits; counted as
    // a move when it changed the grid, then nothing is carried and OnPlaced is raised.
    void DropSelected(TileBase& tile);

    engine::Ref<TileBase> selectedTile;
    bool tileMarks = false;
    struct KeyHold {
        engine::Ref<TileGroup> group;
        engine::Ref<TileBase> tile;
        engine::Vec3 start;       // where the group was lifted
        bool wasSnapped = false;  // it stood on cells then
    } keyHold;
    engine::BackRegistration keyBack;
    // The group the keys dropped last: Tab goes on from there.
    engine::Ref<TileGroup> lastKeyGroup;
    // Where the carried group was when it was picked up.
    GroupPlace pickedFrom;
    MoveHistory history;
    int32_t moveCount = 0;
    // Scratch for a restart: where each group was, so all glide once the board is stored.
    std::vector<engine::Vec3> glideFrom;

    // The rule's view of the tiles (kind, group, slot coordinate), kept in tile order, and
    // the current state the rule checks: coordinates, on-a-cell flags and needs.
    std::vector<RuleTile> ruleTiles;
    std::vector<GridCoord> currentCoords;
    std::vector<bool> onCell;
    std::vector<int32_t> needCounts;
    CoordIndex coordIndex;
    std::vector<TileBase*> dropTiles;
    // How the camera was framed for this level, once it was: where groups may rest on the
    // nearest supported screen shape.
    std::optional<LevelFrame> frame;
};
