// Engine: owns the scene tree, every per-frame service (time, routines, delayed calls, tweens,
// input, audio, scenes) and the run's Context (prefs, content, log, queue, random sources).
// The newest live engine is the current one; the static accessors of Time, Input,
// SceneManager and the rest read it through Engine::Current(). Engines may end in any order:
// one that ends unlinks itself, and the newest of the rest stays (or becomes) current.
//
// A frame, in order: main-thread queue, pending starts, UI pointer events, Back, Update, the UI's
// keyboard focus, routines and delayed calls, tweens, deferred destruction, then a pending scene
// load.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/back_action.h"
#include "engine/context.h"
#include "engine/game_area.h"
#include "engine/game_object.h"
#include "engine/object_id.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Automation;
class Backend;
class Canvas;
class ImageDecoder;
class InputState;
class AudioSystem;
class EventSystem;
class FocusNavigator;
class Physics2DWorld;
class RenderSettings;
namespace tween {
class TweenManager;
}

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // The live engine whose objects carry `id`'s tag, or none.
    static Engine* Owning(ObjectId id);

    // This engine's run state (prefs, content root, log, main-thread queue, random sources);
    // made before everything else the engine owns and ended after it.
    Context& RunContext() { return context; }

    // Advances one frame of `deltaSeconds` game time.
    void Step(double deltaSeconds);
    // Destroys every object (end of a run or of a test).
    void DestroyAll();

    ObjectRegistry& Registry() { return registry; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

    // Counts writes to anything the picture depends on (transforms, activation, sprites,
    // colours, texts, layout, objects made and ended): an unchanged count since the last
    // gathering means the frame would draw what it drew before.
    uint64_t PictureRevision() const { return pictureRevision; }
    // The epoch marks on objects carry (GameObject::MarkPicture): a render list takes one for
    // each gathering, so every mark made after it carries a later one.
    uint32_t PictureEpoch() const { return pictureEpoch; }
    uint32_t TakePictureEpoch() { return pictureEpoch++; }

    // Frame counters.
    double time() const { return gameTime; }
    float deltaTime() const { return frameDelta; }
    int64_t frameCount() const { return frames; }
    int targetFrameRate = -1;
    bool isMobilePlatform = false;  // touch path instead of the mouse path
    // Nobody watches the screen: a scripted or test run. Outside services that would wait
    // for a player (an ad's close control) end by themselves.
    bool headless = false;
    // The program may end itself (a web page cannot), and has been asked to.
#if defined(__EMSCRIPTEN__)
    bool canQuit = false;
#else
    bool canQuit = true;
#endif
    bool quitRequested = false;

    // Services.
    InputState& Input() {
        return *input;
    }
    AudioSystem& Audio() {
        return *audio;
    }
    EventSystem& Events() {
        return *eventSystem;
    }
    Physics2DWorld& Physics() {
        return *physics;
    }
    RenderSettings& Render() {
        return *renderSettings;
    }
    tween::TweenManager& Tweens() {
        return *tweens;
    }
    Automation& AutomationHooks() {
        return *automation;
    }
    // The Back handlers; an Escape going down this frame asks them once.
    FocusNavigator& Focus() {
        return *focus;
    }
    BackActions& Back() {
        return back;
    }
    Backend* backend = nullptr;  // set by the program; not owned
    // Decodes downloaded images; set by the program. None: image downloads fail.
    std::shared_ptr<const ImageDecoder> imageDecoder;

    // The game's screen in pixels: the game area of the window (headless: of the --window
    // size), at most 3:4. Where that area sits in the window is `gameArea`.
    int screenWidth = 540;
    int screenHeight = 960;
    GameArea gameArea{0, 0, 540, 960};
    // The strips of the screen the platform keeps for itself (none on a desktop).
    SafeInsets safeArea;
    // The screen inside the safe-area insets, in screen pixels (origin bottom-left).
    Rect SafeRect() const {
        return engine::SafeRect(screenWidth, screenHeight, safeArea);
    }
    // Places the game in a window of this size whose platform keeps `windowInsets` (window
    // pixels): sets the screen size, the game area and the safe area (see GameArea::Fit for
    // `bands`). Works again only when something changed, so a bad inset is logged once.
    void FitWindow(int windowWidth, int windowHeight, const SafeInsets& windowInsets = {},
                   bool bands = true);

    // Scenes.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Loads at the end of the current frame (immediately when called outside a frame).
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const {
        return activeScene;
    }
    bool HasScene(const std::string& name) const {
        return scenes.count(name) != 0;
    }

    // Awake/OnEnable of components added inside a batch run when the batch closes, so that a
    // template or scene builder can set up every field before any hook sees the object.
    void BeginBuild() {
        ++buildDepth;
    }
    void EndBuild();

    template <class T>
    T* FindObjectOfType() {
        for (const auto& root : roots) {
            if (T* t = FindIn<T>(*root)) {
                return t;
            }
        }
        return nullptr;
    }
    // The first active component whose type is exactly T, in creation order. Walks only the
    // components of that type, so asking for a type that has no object costs nothing.
    template <class T>
    T* FindExactObjectOfType() {
        auto it = byType.find(std::type_index(typeid(T)));
        if (it == byType.end()) {
            return nullptr;
        }
        for (Component* c : it->second) {
            if (c->gameObject().activeInHierarchy() && !c->gameObject().IsBeingDestroyed()) {
                return static_cast<T*>(c);
            }
        }
        return nullptr;
    }
    // Enabled canvases, in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const {
        return canvases;
    }
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);

    // Cached look-up for single objects; see single_instance.h.
    Component* CachedInstance(std::type_index type) const;
    void CacheInstance(std::type_index type, Component* c);

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void MarkPictureChanged();

    template <class T>
    static T* FindIn(GameObject& obj) {
        if (!obj.activeInHierarchy() || obj.IsDestroyRequested()) {
            return nullptr;
        }
        for (const auto& c : obj.Components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        for (const auto& child : obj.children()) {
            if (T* t = FindIn<T>(*child)) {
                return t;
            }
        }
        return nullptr;
    }

    void AddRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> TakeRoot(GameObject* obj);
    void QueueDestroy(GameObject* obj);
    void FlushDestroyed();
    // Deactivates, ends and frees a batch of detached objects with everything below them.
    void DestroyNow(std::vector<std::unique_ptr<GameObject>> objs);
    void DoLoadScene(const std::string& name);

    // Lifecycle plumbing used by GameObject.
    void ComponentAttached(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void RunPendingStarts();
    void RunUpdates();

    Context context;
    ObjectRegistry registry;  // tagged in the constructor, before any object can register
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> updateList;
    bool updateListDirty = false;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> pendingAwake;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> destroyQueue;
    RoutineScheduler routines;

    std::unordered_map<std::string, SceneBuilder> scenes;
    std::string activeScene;
    std::string pendingScene;
    bool inFrame = false;

    std::unordered_map<std::type_index, Ref<Component>> instances;
    std::unordered_map<std::type_index, std::vector<Component*>> byType;
    const std::type_info* lastAttachedType = nullptr;  // the list ComponentAttached used last
    std::vector<Component*>* lastAttachedList = nullptr;
    std::vector<Canvas*> canvases;

    double gameTime = 0;
    float frameDelta = 0;
    int64_t frames = 0;
    uint64_t pictureRevision = 0;
    uint32_t pictureEpoch = 1;  // 0 is older than any mark
    // What the game area was last fitted to: window width, height and insets.
    std::optional<std::tuple<int, int, SafeInsets, bool>> fittedWindow;

    BackActions back;
    std::unique_ptr<InputState> input;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<EventSystem> eventSystem;
    std::unique_ptr<FocusNavigator> focus;
    std::unique_ptr<Physics2DWorld> physics;
    std::unique_ptr<RenderSettings> renderSettings;
    std::unique_ptr<tween::TweenManager> tweens;
    std::unique_ptr<Automation> automation;

    Engine* previous = nullptr;
};

template <class T>
T* FindObjectOfType() {
    Engine* e = Engine::Current();
    return e ? e->FindObjectOfType<T>() : nullptr;
}

}  // namespace engine
