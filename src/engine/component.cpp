/*
 * Connects a component to its object and to the current engine. Place and activity are answered
 * through the owner, while routines and delayed calls go to the engine's scheduler with this
 * component as their key. With no current engine those requests do nothing, and IsInvoking answers
 * false. The transform accessors need an owner, as they do not test for one.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}
RectTransform* Component::rectTransform() const {
    return owner->rectTransform();
}

void MarkPictureChanged(const Component* owner) {
    if (owner && owner->owner) {
        owner->owner->MarkPicture(false);
    } else {
        MarkPictureChanged();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabledFlag == value) {
        return;
    }
    // The flag changes before the engine is told, so code run by the activation already sees the
    // new state. On an inactive object only the flag and the picture mark change.
    enabledFlag = value;
    MarkPictureChanged(this);
    Engine* e = Engine::Current();
    if (!e || !owner || !owner->activeInHierarchy()) {
        return;
    }
    if (value) {
        e->ActivateComponent(*this);
    } else {
        e->DeactivateComponent(*this);
    }
}

void Component::StartCoroutine(Routine routine) {
    if (Engine* e = Engine::Current()) {
        e->routines.Start(*this, std::move(routine), e->time(), e->frameCount());
    }
}

void Component::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) {
        e->routines.StopFor(this);
    }
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
    if (Engine* e = Engine::Current()) {
        // The delay becomes a fixed due time: 0.5 asked for at time 10 is due at 10.5.
        e->routines.Invoke(*this, name, e->time() + delaySeconds, std::move(fn));
    }
}

void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) {
        e->routines.CancelInvoke(this, &name);
    }
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) {
        e->routines.CancelInvoke(this, nullptr);
    }
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && e->routines.IsInvoking(this, name);
}

}  // namespace engine
