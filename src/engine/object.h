// Base of everything the engine tracks by handle (objects and components).
#pragma once

#include "engine/object_id.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

// Resolves a handle through the current engine's registry; nullptr once the object is gone.
Object* ResolveObject(ObjectId id);

}  // namespace engine
