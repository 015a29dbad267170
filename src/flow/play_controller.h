// PlayController: the play scene's controller. So far it holds what the board calls: the
// touch-gate flag IsCleared, the spawn group the board places its groups on, and the clear
// sequence that the board hands its tiles to when the level is solved. The level loading,
// hints and widgets join it with the play flow.
#pragma once

#include <vector>

#include "core/board/spawn_group.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/single_instance.h"

class BoardBase;
class TileBase;
class VirtualGrid;

class PlayController : public engine::Component, public engine::SingleInstance<PlayController> {
public:
    PlayController() : engine::Component(false) {}

    // The spawn points where the board's groups start; found among the children on creation
    // when not set.
    engine::Ref<SpawnGroup> spawnPointGroup;

    // True while a level loads and from the moment it is solved until the next one plays.
    bool IsCleared() const { return isCleared; }
    void SetIsCleared(bool value) { isCleared = value; }

    // A random free spawn point, or none without a spawn group.
    SpawnPoint* GetRandomSpawnPoint();
    // The level is solved: called by the board with all its tiles.
    void ClearEvent(const std::vector<engine::Ref<TileBase>>& tiles);

protected:
    void Awake() override;

private:
    // The board being played (the one in the scene until the play flow keeps its own).
    BoardBase* CurrentBoard() const;
    void Celebrate();
    void EndGameAdsEvent();

    bool isCleared = false;
    std::vector<VirtualGrid*> usedGrids;  // scratch for the clear, reused
};
