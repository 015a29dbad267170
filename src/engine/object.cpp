#include "engine/object.h"

#include "engine/engine.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        if (count % kPageSlots == 0) {
            pages.push_back(std::make_unique<Slot[]>(kPageSlots));
        }
        index = count++;
    }
    Slot& s = At(index);
    s.object = object;
    if (++s.generation == 0) {
        s.generation = 1;
    }
    return {index, s.generation, tag};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (id.engine != tag || id.index >= count || At(id.index).generation != id.generation) {
        return;
    }
    Slot& s = At(id.index);
    s.object = nullptr;
    // Bump now so that every outstanding handle reads as none at once.
    if (++s.generation == 0) {
        s.generation = 1;
    }
    freeList.push_back(id.index);
}

Object::Object() {
    if (Engine* e = Engine::Current()) {
        id = e->Registry().Register(this);
    }
}

// An object ends in the engine that made it, even while another one is current.
Object::~Object() {
    if (Engine* e = Engine::Owning(id)) {
        e->Registry().Unregister(id);
    }
}

Object* ResolveObject(ObjectId id) {
    Engine* e = Engine::Current();
    return e ? e->Registry().Resolve(id) : nullptr;
}

}  // namespace engine
