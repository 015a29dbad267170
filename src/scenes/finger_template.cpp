// Finger template builder.
#include "scenes/finger_template.h"

#include "core/board/finger.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace scenes {

Finger* MakeFinger(const engine::SpritePtr& sprite) {
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr) {
        return nullptr;
    }
    // Sprite and layer are set before the batch ends, so they are in place when the components
    // wake.
    e->BeginBuild();
    engine::GameObject* obj = engine::GameObject::Create("Finger");
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    // Must match a name in kGameSortingLayers, where the last entry draws on top.
    r->SetSortingLayerName("Finger");
    auto* finger = obj->AddComponent<Finger>();
    e->EndBuild();
    return finger;
}

}  // namespace scenes
