/*
 * Keeps the scene tree: who owns whom, the order of siblings and which objects are active. Each
 * object caches in parentInHierarchy whether its ancestors are active, so asking needs no climb;
 * SetActive and SetParent pass changes down the subtree through the Notify methods, which also
 * have the engine switch the components on or off. Changes to the tree go through MarkPicture,
 * which stamps the object and its ancestors with the current picture epoch. Ownership moves as a
 * unique_ptr between a parent's child list and the engine's roots.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {

GameObject::GameObject(std::string name, bool isRect)
    : plainTransform(*this), objectName(std::move(name)) {
    if (isRect) {
        uiTransform = std::make_unique<RectTransform>(*this);
    }
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    childList.clear();
    // Popped one by one because a vector does not promise the order in which it destroys its
    // elements.
    while (!components.empty()) {
        components.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    Engine* e = Engine::Current();
    if (!e) {
        Debug::LogError("GameObject::Create without an engine.");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), rect));
    GameObject* raw = obj.get();
    // The object has no parent yet, so this mark stops at the object itself; the parent gets its
    // own below.
    raw->MarkPicture(true);
    if (parent) {
        parent->MarkPicture(false);
        raw->parentObject = parent;
        raw->parentInHierarchy = parent->activeInHierarchy();
        if (parent->childList.empty()) {
            // Most parents hold a few parts: grow once instead of at one, two and four.
            parent->childList.reserve(4);
        }
        parent->childList.push_back(std::move(obj));
    } else {
        e->AddRoot(std::move(obj));
    }
    return raw;
}

int GameObject::SiblingIndex() const {
    if (!parentObject) {
        return 0;
    }
    // From the back: an object just made, the usual one to move, is found at once.
    const auto& list = parentObject->childList;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parentObject) {
        return;
    }
    parentObject->MarkPicture(false);  // tree order is draw order
    auto& list = parentObject->childList;
    const auto from = static_cast<size_t>(SiblingIndex());
    const auto to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
    // Rotating only the span between the two places keeps the others in order. In A B C D, moving
    // B to 3 gives A C D B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to),
                    list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void GameObject::SortChildren(const std::function<int64_t(const GameObject&)>& rank) {
    MarkPicture(false);  // tree order is draw order
    // Each rank asked once; the sort moves plain pairs, then the children follow.
    std::vector<std::pair<int64_t, size_t>> keys(childList.size());
    // The ranks are all taken before a child moves, so `rank` sees the tree whole. Ranks 5, 2, 5
    // become (2, 1), (5, 0), (5, 2), and the second child comes first.
    for (size_t i = 0; i < childList.size(); ++i) {
        keys[i] = {rank(*childList[i]), i};
    }
    std::sort(keys.begin(), keys.end());  // the index breaks ties: equal ranks keep their order
    std::vector<std::unique_ptr<GameObject>> sorted(childList.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        sorted[i] = std::move(childList[keys[i].second]);
    }
    childList.swap(sorted);
}

void GameObject::MarkPicture(bool moved) {
    MarkPictureChanged();
    const Engine* e = Engine::Owning(Id());
    if (!e) {
        return;
    }
    // Marks after a gathering carry a later epoch than it; the climb stops at an ancestor
    // already marked since, whose own ancestors were marked with it.
    const uint32_t now = e->PictureEpoch();
    // Set outside the climb, which ends at once if this object was already marked in this epoch
    // for a lesser change.
    if (moved) {
        memo.moved = now;
    }
    for (GameObject* at = this; at && at->memo.below != now; at = at->parentObject) {
        at->memo.below = now;
    }
}

GameObject* GameObject::Find(std::string_view childName) const {
    for (const auto& c : childList) {
        // Names need not be unique: the first match wins. A child waiting for destruction is
        // passed over, so a replacement of the same name is found in its stead.
        if (c->objectName == childName && !c->destroyRequested) {
            return c.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* at = this;
    // "A/B" looks up "A", leaves "B", then looks up "B" and leaves nothing. An empty path gives
    // this object, and a missing part ends the walk with null.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = at->Find(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    MarkPicture(false);
    c->owner = this;
    hasWorldSprite = hasWorldSprite || c->drawRole() == Component::DrawRole::WorldSprite;
    // Taken before the pointer is moved away; the component itself stays where it is when the
    // vector grows.
    Component& ref = *c;
    components.push_back(std::move(c));
    if (Engine* e = Engine::Current()) {
        e->ComponentAttached(ref);
    }
}

void GameObject::SetActive(bool value) {
    if (activeFlag == value) {
        return;
    }
    MarkPicture(false);
    const bool wasActive = activeInHierarchy();
    activeFlag = value;
    const bool nowActive = activeInHierarchy();
    // An object switched on under an inactive parent ends here with just its flag changed; the
    // parent's own activation reaches it later.
    if (wasActive == nowActive) {
        return;
    }
    if (nowActive) {
        NotifyActivated();
    } else {
        NotifyDeactivated();
    }
}

void GameObject::NotifyActivated() {
    Engine* e = Engine::Current();
    if (e && !components.empty()) {
        // Snapshot by handle: an Awake may add components or children. A few components fit
        // on the stack; a level load switches on thousands of objects.
        constexpr size_t kOnStack = 8;
        std::array<Ref<Component>, kOnStack> few;
        std::vector<Ref<Component>> many;
        std::span<Ref<Component>> list;
        if (components.size() <= kOnStack) {
            list = std::span(few).first(components.size());
        } else {
            many.resize(components.size());
            list = many;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            list[i] = components[i].get();
        }
        for (auto& r : list) {
            // An earlier component in the list may have removed this one or switched the object
            // off, so both are asked again each time.
            if (Component* c = r.Get(); c && activeInHierarchy()) {
                e->ActivateComponent(*c);
            }
        }
    }
    // Goes by index and reads the size anew, since activation may add children and move the list's
    // storage.
    for (size_t i = 0; i < childList.size(); ++i) {
        GameObject* child = childList[i].get();
        // Written for inactive children too, so that their cached flag is right when they are
        // switched on later.
        child->parentInHierarchy = activeInHierarchy();
        if (child->activeFlag && child->parentInHierarchy) {
            child->NotifyActivated();
        }
    }
}

void GameObject::NotifyDeactivated() {
    Engine* e = Engine::Current();
    for (size_t i = 0; i < childList.size(); ++i) {
        GameObject* child = childList[i].get();
        // Read before the flag below is cleared, as it depends on that flag. A child already
        // inactive needs no notice, and neither does anything under it.
        const bool childWasActive = child->activeInHierarchy();
        child->parentInHierarchy = false;
        if (childWasActive) {
            child->NotifyDeactivated();
        }
    }
    // Own components come after the whole subtree below, the reverse of activation.
    if (e) {
        for (size_t i = 0; i < components.size(); ++i) {
            e->DeactivateComponent(*components[i]);
        }
    }
}

void GameObject::UpdateHierarchyState(bool parentActive) {
    const bool was = activeInHierarchy();
    parentInHierarchy = parentActive;
    const bool now = activeInHierarchy();
    if (was == now) {
        // Children may still need the flag refreshed (it only depends on ancestors).
        for (auto& child : childList) {
            child->parentInHierarchy = now;
        }
        return;
    }
    if (now) {
        NotifyActivated();
    } else {
        NotifyDeactivated();
    }
}

// Hands the child's ownership to the caller, or null if it is not a child of this object. The
// child's parentObject is left as it was, so the caller must set it.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(childList.begin(), childList.end(),
                           [&](const auto& p) { return p.get() == child; });
    if (it == childList.end()) {
        return nullptr;
    }
    MarkPicture(false);
    std::unique_ptr<GameObject> owned = std::move(*it);
    childList.erase(it);
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject) {
        return;
    }
    // Starts at the new parent itself, so an object made its own parent is refused as well.
    for (GameObject* p = newParent; p; p = p->parentObject) {
        if (p == this) {
            Debug::LogError("GameObject::SetParent would make a cycle: " + objectName);
            return;
        }
    }
    Engine* e = Engine::Current();
    if (!e) {
        return;
    }
    // Marked while the old parent is still linked, so the climb reaches the old ancestors. The new
    // parent needs its own mark, as this object's link does not lead there yet.
    MarkPicture(true);
    if (newParent) {
        newParent->MarkPicture(false);
    }
    // Taken before the move, while the old ancestors still count towards it.
    const Affine world = transform().WorldMatrix();
    std::unique_ptr<GameObject> owned =
        parentObject ? parentObject->DetachChild(this) : e->TakeRoot(this);
    if (!owned) {
        return;
    }
    parentObject = newParent;
    if (newParent) {
        newParent->childList.push_back(std::move(owned));
    } else {
        e->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        const Affine parentWorld = newParent ? newParent->transform().WorldMatrix() : Affine{};
        // Expresses the old world placement in the new parent's space. An unrotated object at x 50
        // with scale 1, put under a root at x 20 with scale 2, gets local x (50 - 20) / 2 = 15 and
        // scale 0.5. The z scale keeps its local value.
        const Affine local = parentWorld.Inverse() * world;
        transform().SetLocalPosition({local.tx, local.ty, local.tz});
        const Vec2 s = local.Scale();
        const Vec3 old = transform().localScale();
        transform().SetLocalScale({s.x, s.y, old.z});
    }
    UpdateHierarchyState(newParent ? newParent->activeInHierarchy() : true);
}

// Accepts null. The object is only queued, so pointers to it still hold for the rest of the frame.
void Destroy(GameObject* object) {
    if (!object) {
        return;
    }
    if (Engine* e = Engine::Current()) {
        e->QueueDestroy(object);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    // A root passed in is its own end of the climb.
    GameObject* root = object;
    while (root->parent()) {
        root = root->parent();
    }
    // Marking the root keeps the whole tree across loads.
    root->SetSurvivesLoads(true);
}

}  // namespace engine
