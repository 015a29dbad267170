// Lifecycle order, activation, weak references and deferred destruction.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// Recorder writes its tag and the hook's name to a log owned by the test, so the order of hooks
// can be checked as a list of strings; updates are counted instead, as they repeat with the
// frames. The tests build objects directly and then advance whole frames. On an active object
// Awake and OnEnable run as soon as the component is added, Start and Update wait for a frame, and
// destruction is carried out as the frame ends.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* log, std::string tag) : log(log), tag(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { log->push_back(tag + ":Awake"); }
    void OnEnable() override { log->push_back(tag + ":OnEnable"); }
    void Start() override { log->push_back(tag + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { log->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ":OnDestroy"); }

private:
    std::vector<std::string>* log;
    std::string tag;
};

class LifecycleTest : public EngineFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    GameObject* obj = GameObject::Create("A");
    auto* r = obj->AddComponent<Recorder>(&log, "A");
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    EXPECT_EQ(r->updates, 0);
    Frames(1);  // Start comes before the first Update, in the same frame
    EXPECT_EQ(log.back(), "A:Start");
    EXPECT_EQ(r->updates, 1);
    obj->SetActive(false);
    Frames(2);
    EXPECT_EQ(r->updates, 1) << "an inactive object gets no Update";
    obj->SetActive(true);
    Frames(1);
    engine::Destroy(obj);
    EXPECT_NE(engine.Roots().size(), 0u) << "destruction waits for the end of the frame";
    Frames(1);
    // Start appears once, as switching the object on again brings only OnEnable. Destroying an
    // enabled object logs OnDisable before OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:OnDisable",
                                             "A:OnEnable", "A:OnDisable", "A:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivation) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(&log, "C");
    EXPECT_TRUE(log.empty());
    // The child was never switched off itself; it counts as inactive because its parent is.
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
}

TEST_F(LifecycleTest, BuildBatchLetsTemplatesSetFieldsBeforeAwake) {
    struct Configured : engine::Component {
        int value = 0;
        // The -1 tells an Awake that never ran from one that ran too early, which would leave 0
        // here.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    // Until EndBuild the Awake call is held back. Without the batch it would run inside
    // AddComponent, before value is set to 7.
    engine.BeginBuild();
    GameObject* obj = GameObject::Create("T");
    auto* c = obj->AddComponent<Configured>();
    c->value = 7;
    engine.EndBuild();
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, RefReadsNoneAfterDestructionAndSlotReuse) {
    GameObject* a = GameObject::Create("A");
    engine::Ref<GameObject> ref(a);
    engine::Destroy(a);
    EXPECT_TRUE(ref.IsAlive()) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(ref.IsAlive());
    GameObject* b = GameObject::Create("B");  // likely reuses the freed slot
    EXPECT_EQ(ref.Get(), nullptr) << "a reused slot must not resurrect the old handle";
    EXPECT_EQ(engine::Ref<GameObject>(b).Get(), b);
}

// Handles far into the table (a grid's worth of objects) resolve as well as the first ones,
// through destruction and reuse of their slots.
TEST_F(LifecycleTest, RefsResolveAcrossAGridsWorthOfObjects) {
    constexpr int kObjects = 10000;
    GameObject* parent = GameObject::Create("Cells");
    std::vector<GameObject*> objects;
    std::vector<engine::Ref<GameObject>> refs;
    for (int i = 0; i < kObjects; ++i) {
        objects.push_back(GameObject::Create("Cell", parent));
        refs.emplace_back(objects.back());
    }
    // Every second object goes, which leaves gaps all through the table and not just at its end.
    for (int i = 1; i < kObjects; i += 2) {
        engine::Destroy(objects[i]);
    }
    Frames(1);
    std::vector<engine::Ref<GameObject>> reused;
    // As many objects are created as were destroyed, so each freed slot can be taken again.
    for (int i = 0; i < kObjects / 2; ++i) {
        reused.emplace_back(GameObject::Create("Again", parent));
    }
    for (int i = 0; i < kObjects; ++i) {
        // Even entries must give their own object, odd ones null even if a new object has their
        // slot. The pointers at odd places in objects are stale by now and are not used.
        ASSERT_EQ(refs[i].Get(), i % 2 == 0 ? objects[i] : nullptr) << i;
    }
    for (const auto& r : reused) {
        ASSERT_NE(r.Get(), nullptr);
        ASSERT_EQ(r.Get()->name(), "Again");
    }
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndTheirComponents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(&log, "C");
    engine::Ref<GameObject> childRef(child);
    engine::Destroy(parent);
    // The child pointer is still valid here, since the parent's destruction waits for the end of
    // the frame.
    engine::Destroy(child);  // destroying both in one frame is fine
    Frames(1);
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_EQ(log.back(), "C:OnDestroy");
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateJoinAfterTheWalk) {
    struct Spawner : engine::Component {
        std::vector<std::string>* log;
        explicit Spawner(std::vector<std::string>* l) : log(l) {}
        void Update() override {
            // The flag limits this to one object; otherwise the second frame would add another and
            // change which root is last.
            if (!spawned) {
                spawned = true;
                GameObject::Create("late")->AddComponent<Recorder>(log, "L");
            }
        }
        bool spawned = false;
    };
    GameObject::Create("S")->AddComponent<Spawner>(&log);
    Frames(1);
    // The spawned object has no parent and was created last, so it is the last of the roots.
    auto* late = engine.Roots().back()->GetComponent<Recorder>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->updates, 0) << "not updated in the frame it was created";
    Frames(1);
    EXPECT_EQ(late->updates, 1);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPositionWhenAsked) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 5, 0});
    GameObject* child = GameObject::Create("C");
    child->transform().SetLocalPosition({1, 1, 0});
    // With true the world position stays at 1, so the local x becomes 1 - 10 = -9.
    child->SetParent(parent, true);
    EXPECT_FLOAT_EQ(child->transform().position().x, 1);
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, -9);
    GameObject* other = GameObject::Create("O");
    other->transform().SetLocalPosition({1, 1, 0});
    // With false the local position stays at 1, so the world x becomes 10 + 1 = 11.
    other->SetParent(parent, false);
    EXPECT_FLOAT_EQ(other->transform().position().x, 11);
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesActiveObjectsOnly) {
    GameObject* obj = GameObject::Create("A");
    auto* r = obj->AddComponent<Recorder>(&log, "A");
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), r);
    obj->SetActive(false);
    // The component still exists and r still points to it; being inactive is enough to hide it
    // from the search.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
}

}  // namespace
