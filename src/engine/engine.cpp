/*
 * Takes components from attachment to destruction and runs them frame by frame. ComponentAttached
 * lists a component by its type, then ActivateComponent sends it through Awake and OnEnable and
 * into the start and update lists that Step works off. Work that hooks ask for midway is parked in
 * pendingAwake, pendingStart, destroyQueue or pendingScene, and each is swapped out before it is
 * worked off, so hooks can refill it. The object queues hold Refs, which tolerate an object that
 * has ended; updateList and byType hold raw pointers, so DestroyNow must clear both before it
 * frees anything.
 */
#include "engine/engine.h"

#include <algorithm>
#include <atomic>

#include "engine/audio.h"
#include "engine/automation.h"
#include "engine/debug.h"
#include "engine/event_system.h"
#include "engine/focus_navigator.h"
#include "engine/input.h"
#include "engine/main_thread.h"
#include "engine/physics2d.h"
#include "engine/render_settings.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {
// The newest live engine; each one links to the one made before it.
Engine* currentEngine = nullptr;
// Tags for object tables: every engine of a run gets a new one, so a handle kept from an
// ended engine never matches a later engine's table.
std::atomic<uint32_t> lastRegistryTag{0};

// Passes over 0 when the counter wraps: at 4294967295 the first sum is 0, so the second fetch_add
// returns 0 and the tag becomes 1.
uint32_t NextRegistryTag() {
    uint32_t tag = lastRegistryTag.fetch_add(1) + 1;
    return tag != 0 ? tag : lastRegistryTag.fetch_add(1) + 1;
}
}  // namespace

void MarkPictureChanged() {
    // Every live engine: a write cannot tell whose object it touched, and a needless mark
    // costs one frame's gathering, a missed one a stale picture.
    for (Engine* e = currentEngine; e; e = e->previous) {
        ++e->pictureRevision;
    }
}

Engine* Engine::Current() {
    return currentEngine;
}

Engine* Engine::Owning(ObjectId id) {
    for (Engine* e = currentEngine; e; e = e->previous) {
        if (e->registry.Tag() == id.engine) {
            return e;
        }
    }
    return nullptr;
}

Engine::Engine()
    : registry(NextRegistryTag()),
      input(std::make_unique<InputState>()),
      audio(std::make_unique<AudioSystem>()),
      eventSystem(std::make_unique<EventSystem>()),
      focus(std::make_unique<FocusNavigator>()),
      physics(std::make_unique<Physics2DWorld>()),
      renderSettings(std::make_unique<RenderSettings>()),
      tweens(std::make_unique<tween::TweenManager>()),
      automation(std::make_unique<Automation>()) {
    // Linked only here, so while the members above are being built Current() still gives the
    // engine made before this one.
    previous = currentEngine;
    currentEngine = this;
}

Engine::~Engine() {
    // Comes first because OnDestroy hooks may still use the services and look this engine up
    // through the chain.
    DestroyAll();
    routines.Clear();
    tweens->Clear();
    MainThread::Clear();
    // Unlink wherever this engine sits in the chain, so an engine that ends out of order never
    // leaves a dangling current one.
    for (Engine** link = &currentEngine; *link; link = &(*link)->previous) {
        if (*link == this) {
            *link = previous;
            break;
        }
    }
}

void Engine::AddCanvas(Canvas* c) {
    if (std::find(canvases.begin(), canvases.end(), c) == canvases.end()) {
        canvases.push_back(c);
    }
}

void Engine::RemoveCanvas(Canvas* c) {
    std::erase(canvases, c);
}

void Engine::DestroyAll() {
    // OnDestroy hooks may create objects; keep going until nothing is left.
    while (!roots.empty()) {
        std::vector<std::unique_ptr<GameObject>> all;
        all.reserve(roots.size());
        while (!roots.empty()) {
            all.push_back(std::move(roots.back()));
            roots.pop_back();
        }
        DestroyNow(std::move(all));
    }
    destroyQueue.clear();
    pendingStart.clear();
    pendingAwake.clear();
    updateList.clear();
    instances.clear();
    byType.clear();
    // The cached pointer leads into byType, just emptied; kept, it would make the next attach of
    // the same type write to a freed list.
    lastAttachedType = nullptr;
    lastAttachedList = nullptr;
    canvases.clear();
}

void Engine::AddRoot(std::unique_ptr<GameObject> obj) {
    roots.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Engine::TakeRoot(GameObject* obj) {
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == obj; });
    if (it == roots.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    return owned;
}

void Engine::ComponentAttached(Component& c) {
    // typeid gives the most derived type only once construction is complete, so this must not be
    // called from a component's constructor.
    c.dynamicType = &typeid(c);
    // Templates attach runs of the same type: hash the type's name once a run, not once a
    // component (the map's lists stay where they are when it grows).
    if (c.dynamicType != lastAttachedType) {
        lastAttachedList = &byType[std::type_index(*c.dynamicType)];
        lastAttachedType = c.dynamicType;
    }
    lastAttachedList->push_back(&c);
    if (buildDepth > 0) {
        pendingAwake.emplace_back(&c);
        return;
    }
    if (c.owner->activeInHierarchy()) {
        ActivateComponent(c);
    }
}

void Engine::FitWindow(int windowWidth, int windowHeight, const SafeInsets& windowInsets,
                       bool bands) {
    auto window = std::make_tuple(windowWidth, windowHeight, windowInsets, bands);
    // fittedWindow starts empty and an empty optional equals no tuple, so the first call goes
    // through whatever the size.
    if (fittedWindow == window) {
        return;
    }
    fittedWindow = window;
    gameArea = GameArea::Fit(windowWidth, windowHeight, bands);
    screenWidth = gameArea.width;
    screenHeight = gameArea.height;
    safeArea = gameArea.InsetsOf(windowInsets, windowWidth, windowHeight);
}

void Engine::EndBuild() {
    // Only the outermost close runs the batch: with two builds open the first call takes the depth
    // from 2 to 1 and returns, the second reaches 0. A call with no build open does nothing.
    if (buildDepth == 0 || --buildDepth > 0) {
        return;
    }
    std::vector<Ref<Component>> batch;
    batch.swap(pendingAwake);
    for (auto& r : batch) {
        Component* c = r.Get();
        // A component can be in the batch twice, once from being attached and once from being
        // activated during the build; the awoken and enableNotified flags make the second pass do
        // nothing.
        if (c && c->owner->activeInHierarchy()) {
            ActivateComponent(*c);
        }
    }
    // The list keeps its room for the next batch: a template copied thousands of times
    // builds a batch each time.
    if (pendingAwake.empty()) {
        batch.clear();
        pendingAwake.swap(batch);
    }
}

void Engine::ActivateComponent(Component& c) {
    if (buildDepth > 0 && !c.awoken) {
        pendingAwake.emplace_back(&c);
        return;
    }
    // Awake and OnEnable may destroy the component, so the guard is asked after each before c is
    // touched again.
    Ref<Component> guard(&c);
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
        if (!guard.Get()) {
            return;
        }
    }
    // Awake has run by now even for a disabled component; OnEnable also needs the component
    // enabled and its object active, and is not repeated until DeactivateComponent resets
    // enableNotified.
    if (!c.enabledFlag || !c.owner->activeInHierarchy() || c.enableNotified) {
        return;
    }
    c.enableNotified = true;
    c.OnEnable();
    // OnEnable may have switched the component off again, which clears enableNotified; going on
    // would give it an update slot while disabled.
    if (!guard.Get() || !c.enableNotified) {
        return;
    }
    if (c.wantsUpdate && c.updateSlot < 0) {
        c.updateSlot = static_cast<int32_t>(updateList.size());
        updateList.push_back(&c);
    }
    if (!c.started) {
        pendingStart.emplace_back(&c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (c.enableNotified) {
        c.enableNotified = false;
        c.OnDisable();
    }
    if (c.updateSlot >= 0) {
        // The slot is blanked, not erased: RunUpdates may be walking the list, and the other
        // components' updateSlot values are indices into it.
        updateList[c.updateSlot] = nullptr;
        c.updateSlot = -1;
        updateListDirty = true;
    }
    // A component that is merely disabled on an active object keeps its routines; they stop once
    // the object itself is inactive.
    if (!c.owner->activeInHierarchy()) {
        routines.StopFor(&c);
    }
}

void Engine::RunPendingStarts() {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart);
    for (auto& r : batch) {
        Component* c = r.Get();
        // An entry whose component is disabled is dropped here, not kept; ActivateComponent queues
        // it again when it is next enabled. Starts queued by a Start wait for the next frame.
        if (c && !c->started && c->isActiveAndEnabled()) {
            c->started = true;
            c->Start();
        }
    }
}

void Engine::RunUpdates() {
    // The count is fixed up front, so components added by an Update are not reached in this pass,
    // and indexing survives the list growing.
    const size_t count = updateList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList[i];
        // A component enabled after this frame's pending starts already has a slot but has not had
        // Start, so its first Update waits.
        if (c && c->started) {
            c->Update();
        }
    }
    if (updateListDirty) {
        updateListDirty = false;
        // Blanks go only after the walk, and the slots are renumbered to match: from A, blank, C,
        // the last moves from slot 2 to 1.
        std::erase(updateList, nullptr);
        for (size_t i = 0; i < updateList.size(); ++i) {
            updateList[i]->updateSlot = static_cast<int32_t>(i);
        }
    }
}

void Engine::QueueDestroy(GameObject* obj) {
    if (obj->destroyRequested) {
        return;
    }
    obj->destroyRequested = true;
    destroyQueue.emplace_back(obj);
}

void Engine::FlushDestroyed() {
    // OnDestroy hooks may queue more; keep going until the queue stays empty.
    while (!destroyQueue.empty()) {
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyQueue);
        std::vector<std::unique_ptr<GameObject>> owned;
        for (auto& r : batch) {
            GameObject* obj = r.Get();
            if (!obj) {
                continue;  // already gone with a destroyed parent
            }
            // Ownership is taken out of the tree first and nothing is freed until DestroyNow, so a
            // parent and child queued together become two separate entries and no component is
            // collected twice.
            if (auto taken =
                    obj->parentObject ? obj->parentObject->DetachChild(obj) : TakeRoot(obj)) {
                owned.push_back(std::move(taken));
            }
        }
        DestroyNow(std::move(owned));
    }
}

namespace {
// Lists an object's own components before those of its children, which makes OnDestroy run from
// the parent downwards.
void CollectForDestroy(GameObject& obj, std::vector<Component*>& out) {
    for (const auto& c : obj.Components()) {
        out.push_back(c.get());
    }
    for (const auto& child : obj.children()) {
        CollectForDestroy(*child, out);
    }
}
}  // namespace

void Engine::DestroyNow(std::vector<std::unique_ptr<GameObject>> objs) {
    MarkPictureChanged();
    std::vector<Component*> all;
    for (const auto& obj : objs) {
        if (obj->activeInHierarchy()) {
            obj->activeFlag = false;
            obj->NotifyDeactivated();
        }
        CollectForDestroy(*obj, all);
    }
    // Routines, delayed calls and update slots are cut for the whole batch before the first
    // OnDestroy, and the objects are freed only at the end, so a hook can still reach the others
    // in its batch.
    for (Component* c : all) {
        routines.StopFor(c);
        routines.CancelInvoke(c, nullptr);
        if (c->updateSlot >= 0) {
            updateList[c->updateSlot] = nullptr;
            c->updateSlot = -1;
            updateListDirty = true;
        }
    }
    for (Component* c : all) {
        // A component that never had Awake, such as one on an object that was never active, gets
        // no OnDestroy either.
        if (c->awoken) {
            c->OnDestroy();
        }
    }
    // One pass over each type list the batch touches, not one erase a component: a board's
    // teardown removes tens of thousands of components from the same few lists.
    std::sort(all.begin(), all.end());
    std::vector<std::vector<Component*>*> lists;
    for (Component* c : all) {
        if (c->dynamicType) {
            auto it = byType.find(std::type_index(*c->dynamicType));
            if (it != byType.end() &&
                std::find(lists.begin(), lists.end(), &it->second) == lists.end()) {
                lists.push_back(&it->second);
            }
        }
    }
    // Lists are thinned but stay in the map even when empty, so lastAttachedList remains valid.
    for (std::vector<Component*>* list : lists) {
        std::erase_if(*list, [&](Component* c) {  // keeps creation order for the look-ups
            return std::binary_search(all.begin(), all.end(), c);
        });
    }
    objs.clear();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("SceneManager:: Scene '" + name + "' is not registered.");
        return;
    }
    if (inFrame) {
        // If several scenes are asked for within one frame, the last one wins.
        pendingScene = name;
    } else {
        DoLoadScene(name);
    }
}

void Engine::DoLoadScene(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> leaving;
    std::vector<std::unique_ptr<GameObject>> staying;
    // dontDestroy is read on roots only; a child goes or stays with its root.
    for (auto& root : roots) {
        (root->dontDestroy ? staying : leaving).push_back(std::move(root));
    }
    // Puts the survivors back before any hook runs, since the loop above left only null pointers
    // in roots.
    roots.swap(staying);
    DestroyNow(std::move(leaving));
    // Clears what the leaving objects' hooks queued, before the new scene is built. Those hooks
    // still read the old scene name.
    FlushDestroyed();
    activeScene = name;
    BeginBuild();
    scenes[name]();
    EndBuild();
}

Component* Engine::CachedInstance(std::type_index type) const {
    auto it = instances.find(type);
    // The Ref gives null once the component is gone, so stale entries need no removal.
    return it == instances.end() ? nullptr : it->second.Get();
}

void Engine::CacheInstance(std::type_index type, Component* c) {
    instances[type] = Ref<Component>(c);
}

void Engine::Step(double deltaSeconds) {
    inFrame = true;
    ++frames;
    frameDelta = static_cast<float>(deltaSeconds);
    gameTime += deltaSeconds;
    MainThread::Drain();
    RunPendingStarts();
    eventSystem->Process(*this);
    if (input->GetKeyDown(KeyCode::Escape)) {
        back.Press();
    }
    RunUpdates();
    focus->Process(*this);
    routines.Tick(gameTime, frames);
    tweens->Update(frameDelta);
    FlushDestroyed();
    if (!pendingScene.empty()) {
        std::string name;
        // Emptied before loading, so a LoadScene call made while the new scene is built is kept
        // for the end of the next frame.
        name.swap(pendingScene);
        DoLoadScene(name);
    }
    // Catches objects that the new scene's builder or its Awake hooks asked to destroy.
    FlushDestroyed();
    inFrame = false;
}

}  // namespace engine
