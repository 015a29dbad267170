// GameObject: a named node of the scene tree with a transform, ordered children and owned
// components. Objects are owned by their parent (or, for roots, by the engine); Destroy is
// deferred to the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates an object in the active scene, under `parent` when given. `rect` gives it a
    // RectTransform for the UI.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rect = false);
    static GameObject* CreateUI(std::string name, GameObject* parent) {
        return Create(std::move(name), parent, true);
    }
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string n) { objectName = std::move(n); }

    // The render layer (0 ... 31), for cameras and raycasts that pick objects by layer.
    int layer() const { return layerIndex; }
    void SetLayer(int value) { layerIndex = value; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeFlag && (!parentObject || parentInHierarchy); }
    void SetActive(bool value);

    Transform& transform() const { return uiTransform ? *uiTransform : plainTransform; }
    RectTransform* rectTransform() const { return uiTransform.get(); }

    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childList; }
    int SiblingIndex() const;
    // Moves this object to `index` among its parent's children (clamped to the list); the
    // children keep their order otherwise. A root stays where it is.
    void SetSiblingIndex(int index);
    // Orders the children by `rank` (smaller first; equal ranks keep their order): one sort
    // where many children came in out of place, instead of a move of the list for each.
    void SortChildren(const std::function<int64_t(const GameObject&)>& rank);
    GameObject* Find(std::string_view childName) const;  // direct child by name
    GameObject* FindPath(std::string_view path) const;   // "A/B/C" below this object
    // Moves under a new parent (nullptr: become a root). With worldPositionStays the object
    // keeps its world position; otherwise its local values stay as they are.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : childList) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    bool HasWorldSprite() const { return hasWorldSprite; }

    bool IsDestroyRequested() const { return destroyRequested; }
    // This object or one of its parents waits for destruction at the end of the frame.
    bool IsBeingDestroyed() const {
        for (const GameObject* at = this; at; at = at->parentObject) {
            if (at->destroyRequested) {
                return true;
            }
        }
        return false;
    }
    bool survivesLoads() const { return dontDestroy; }
    void SetSurvivesLoads(bool value) { dontDestroy = value; }

    // A change that shows, told to the render list through the object it touched: `moved`
    // when the object's own matrix or place changed (what lies below it draws elsewhere too),
    // otherwise something the object or one below it draws. Also marks the picture changed.
    void MarkPicture(bool moved);
    // What the render list kept of this subtree: the picture epochs of the last move of the
    // object and of the last change at or below it; the epochs its place was last written and
    // it was last walked; its items' place within its parent's block and their count, and a
    // digest of those on the still layers.
    struct PictureMemo {
        uint32_t moved = 0;
        uint32_t below = 0;
        uint32_t built = 0;
        uint32_t walked = 0;
        uint32_t offset = 0;
        uint32_t count = 0;
        uint64_t still = 0;
    };
    PictureMemo& Memo() const { return memo; }

private:
    friend class Engine;
    GameObject(std::string name, bool rect);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : childList) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> c);
    // Propagates a change of the parent's hierarchy state to this subtree.
    void UpdateHierarchyState(bool parentActive);
    void NotifyActivated();
    void NotifyDeactivated();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    // The flags the render list reads for every object each frame come first, beside the
    // transform, so the walk touches as few cache lines an object as it can.
    bool activeFlag = true;
    bool parentInHierarchy = true;  // every ancestor is active
    bool destroyRequested = false;
    bool dontDestroy = false;
    bool hasWorldSprite = false;  // a SpriteRenderer is among the components
    // In the gap the flags leave before the transform: tens of thousands of grid objects
    // each take a smaller allocation.
    int layerIndex = 0;
    // A world object's transform lives inside it (one allocation less for each of the
    // grid's tens of thousands of objects); a UI object's RectTransform is its own.
    mutable Transform plainTransform;
    std::unique_ptr<RectTransform> uiTransform;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> childList;
    GameObject* parentObject = nullptr;
    std::string objectName;
    mutable PictureMemo memo;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

// Queues the object (with its subtree) for destruction at the end of the frame.
void Destroy(GameObject* object);
// Keeps the object's root alive when another scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
