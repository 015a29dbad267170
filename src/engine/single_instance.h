// SingleInstance<T>: the static Instance() of a manager or controller. It looks the object of
// its type up among the active objects on first use, and again once that object has been
// destroyed; none when there is none. With `SurvivesLoads` the first successful look-up marks
// the object to live through scene loads. The cache lives in the engine, not in a static.
#pragma once

#include <typeindex>

#include "engine/engine.h"

namespace engine {

template <class T, bool SurvivesLoads = false>
class SingleInstance {
public:
    static T* Instance() {
        Engine* e = Engine::Current();
        if (!e) {
            return nullptr;
        }
        const std::type_index key(typeid(T));
        if (Component* cached = e->CachedInstance(key)) {
            return static_cast<T*>(cached);
        }
        // Exact type: a manager is never subclassed, and the typed index keeps a missing
        // manager from costing a walk over the whole scene on every call.
        T* found = e->FindExactObjectOfType<T>();
        if (found) {
            e->CacheInstance(key, found);
            if constexpr (SurvivesLoads) {
                DontDestroyOnLoad(&found->gameObject());
            }
        }
        return found;
    }
};

}  // namespace engine
