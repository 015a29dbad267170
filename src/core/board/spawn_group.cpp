// SpawnGroup: numbering, freeing and picking spawn points.
#include "core/board/spawn_group.h"

#include "engine/game_object.h"
#include "util/array_control.h"

void SpawnGroup::Initialize() {
    // A list filled beforehand keeps its order, which matters since GetRandomPoint tries the
    // second entry first.
    if (spawnPoints.empty()) {
        for (SpawnPoint* p : gameObject().GetComponentsInChildren<SpawnPoint>(true)) {
            spawnPoints.emplace_back(p);
        }
    }
    for (size_t i = 0; i < spawnPoints.size(); ++i) {
        if (SpawnPoint* p = spawnPoints[i].Get()) {
            // A dead entry still uses up its number. The point adds one more for its name, so
            // entry 0 ends in _2.
            p->Initialize(static_cast<int>(i) + 1);
        }
    }
}

void SpawnGroup::Reset() {
    for (const auto& ref : spawnPoints) {
        if (SpawnPoint* p = ref.Get()) {
            p->SetIsUsed(false);
        }
    }
}

void SpawnGroup::ReserveRow(VerticalDirection row) {
    for (const auto& ref : spawnPoints) {
        if (SpawnPoint* p = ref.Get(); p != nullptr && p->direction == row) {
            p->SetIsUsed(true);
        }
    }
}

// Dead references are skipped, so an empty list or one of dead entries counts as all used, and
// GetRandomPoint answers null instead of looping forever.
bool SpawnGroup::IsAllUsedPoints() const {
    for (const auto& ref : spawnPoints) {
        if (const SpawnPoint* p = ref.Get(); p != nullptr && !p->IsUsed()) {
            return false;
        }
    }
    return true;
}

SpawnPoint* SpawnGroup::GetRandomPoint() {
    if (IsAllUsedPoints()) {
        return nullptr;
    }
    // Not all used implies at least one live point; with two or more the second is first.
    SpawnPoint* candidate = spawnPoints.size() > 1 ? spawnPoints[1].Get() : nullptr;
    while (candidate == nullptr || candidate->IsUsed()) {
        candidate = Tamsel::ArrayControl::RandomObj(spawnPoints).Get();
    }
    // Returned still free: until the caller marks it used, the next call can give it again.
    return candidate;
}
