// Spawn layout builder.
#include "scenes/spawn_layout.h"

#include "core/board/spawn_group.h"
#include "core/board/spawn_point.h"
#include "core/level/play_screen.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"

namespace scenes {

// Creates a stretched group under the parent and fills it with one small anchored object per entry
// of kSpawnPoints, recording each in the group in list order.
SpawnGroup* BuildSpawnLayout(engine::GameObject& parent) {
    engine::GameObject* groupObj = engine::GameObject::CreateUI("SpawnGroup", &parent);
    groupObj->rectTransform()->Stretch();
    auto* group = groupObj->AddComponent<SpawnGroup>();
    for (const play_screen::ViewportPoint& at : play_screen::kSpawnPoints) {
        engine::GameObject* obj = engine::GameObject::CreateUI("SpawnPoint", groupObj);
        engine::RectTransform* rect = obj->rectTransform();
        // Both anchors sit on the viewport point, so the spawn point keeps its relative place at
        // any screen size.
        rect->SetAnchors({at.x, at.y}, {at.x, at.y});
        rect->sizeDelta = {10, 10};
        auto* point = obj->AddComponent<SpawnPoint>();
        // The side follows from the height alone; a point at exactly 0.5 counts as Top.
        point->direction = at.y >= 0.5f ? VerticalDirection::Top : VerticalDirection::Bottom;
        group->spawnPoints.emplace_back(point);
    }
    return group;
}

}  // namespace scenes
