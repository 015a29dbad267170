// Generational handles for engine objects: a slot index plus the generation the slot had when
// the object was registered, tagged with the engine whose table holds it. A handle whose
// generation no longer matches reads as none, so a reference to a destroyed object can never
// reach freed memory; a handle of another engine reads as none too, so it never reaches a
// stranger's object that happens to sit in the same slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never handed out: a default id is none
    uint32_t engine = 0;      // the tag of the registry that handed it out
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object;

// The table every GameObject and Component registers in. Owned by the engine context.
class ObjectRegistry {
public:
    // `tag` tells this table's handles from every other live table's; never 0.
    explicit ObjectRegistry(uint32_t tag) : tag(tag) {}

    uint32_t Tag() const { return tag; }
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.engine != tag || id.index >= count) {
            return nullptr;
        }
        const Slot& s = At(id.index);
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    // Slots live in fixed pages: a growing table never moves (or copies, or touches twice)
    // the slots it has, however many objects a scene makes.
    static constexpr uint32_t kPageBits = 12;
    static constexpr uint32_t kPageSlots = uint32_t{1} << kPageBits;
    Slot& At(uint32_t index) const { return pages[index >> kPageBits][index & (kPageSlots - 1)]; }

    uint32_t tag;
    std::vector<std::unique_ptr<Slot[]>> pages;
    uint32_t count = 0;
    std::vector<uint32_t> freeList;
};

}  // namespace engine
