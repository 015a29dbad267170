// Component: behaviour attached to a GameObject. The engine calls the lifecycle hooks in the
// order a game engine does: Awake once when the object is first active, OnEnable on every
// activation, Start before the first Update, Update every frame while active and enabled,
// OnDisable on deactivation and before destruction, OnDestroy last (only after Awake ran).
#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class Routine;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    RectTransform* rectTransform() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Timed routines run on the main thread, resumed once a frame; they stop when this
    // component's object is deactivated or destroyed.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // A delayed call by name; cancelled by name, and dropped when the object is destroyed.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // What the component draws, if anything: the render list walks every object each frame and
    // picks its drawables by this tag instead of a cast per component.
    enum class DrawRole : uint8_t { None, WorldSprite, UIImage, UIText };
    DrawRole drawRole() const { return role; }

protected:
    // Built-in components that never need Update (renderers, colliders) pass false, so that a
    // scene with thousands of them costs nothing per frame.
    explicit Component(bool receivesUpdate = true) : wantsUpdate(receivesUpdate) {}
    Component(bool receivesUpdate, DrawRole drawRole)
        : wantsUpdate(receivesUpdate), role(drawRole) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend void MarkPictureChanged(const Component* owner);

    GameObject* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable ran without a matching OnDisable
    bool wantsUpdate;
    DrawRole role = DrawRole::None;
    int32_t updateSlot = -1;  // position in the engine's update list, -1 when not listed
    const std::type_info* dynamicType = nullptr;  // set when attached, for look-ups by type
};

}  // namespace engine
