// SpawnGroup: the play screen's spawn points. The first group placed in a level always goes
// to the second point of the list, later groups to random free points; a point stays used
// until the next level resets the group. A group of exactly one point is not supported.
#pragma once

#include <vector>

#include "core/board/spawn_point.h"
#include "engine/component.h"
#include "engine/ref.h"

class SpawnGroup : public engine::Component {
public:
    SpawnGroup() : engine::Component(false) {}

    // Filled with the SpawnPoints among the children when left empty.
    std::vector<engine::Ref<SpawnPoint>> spawnPoints;

    // Fills the list if needed and numbers the points.
    void Initialize();
    // Frees every point.
    void Reset();
    // Takes every point of one row until the next Reset, so no group starts there.
    void ReserveRow(VerticalDirection row);
    // A free point (the second one first), or none when every point is used.
    SpawnPoint* GetRandomPoint();

private:
    bool IsAllUsedPoints() const;
};
