// Ref<T>: a weak reference that reads as none once its object is destroyed. It is resolved
// through the registry each time it is used, so keeping one across frames is always safe.
#pragma once

#include "engine/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}

    T* Get() const { return id.IsNone() ? nullptr : static_cast<T*>(ResolveObject(id)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return id; }
    void Reset() { id = {}; }
    bool operator==(const Ref& o) const { return id == o.id; }

private:
    ObjectId id;
};

}  // namespace engine
