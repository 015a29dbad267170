/*
 * Forwards static scene calls to the current engine; without one, loading does nothing and the
 * name is empty.
 */
#include "engine/scene_manager.h"

#include "engine/engine.h"

namespace engine {

void SceneManager::LoadScene(const char* name) {
    if (Engine* e = Engine::Current()) {
        e->LoadScene(name);
    }
}
const char* SceneManager::ActiveSceneName() {
    Engine* e = Engine::Current();
    return e ? e->ActiveSceneName().c_str() : "";
}

}  // namespace engine
