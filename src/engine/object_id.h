// Generational handles for engine objects: a slot index plus the generation the slot had when
// the object was registered. A handle whose generation no longer matches reads as none, so a
// reference to a destroyed object can never reach freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never handed out: a default id is none
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object;

// The table every GameObject and Component registers in. Owned by the engine context.
class ObjectRegistry {
public:
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.index >= slots.size()) {
            return nullptr;
        }
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
};

}  // namespace engine
