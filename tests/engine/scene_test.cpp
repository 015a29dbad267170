// Scenes by name, survival across loads and the single-object look-up.
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// Loads small registered scenes and checks which objects remain and what the cached instance
// look-ups return. Keeper passes true to SingleInstance and outlives a load, while Local is
// replaced along with its scene. A load called from outside a frame takes effect at once, but one
// called from Update waits for the end of that frame.
struct Keeper : engine::Component, engine::SingleInstance<Keeper, true> {};
struct Local : engine::Component, engine::SingleInstance<Local> {};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        // The callback builds the scene's objects when LoadScene runs it; registering creates
        // nothing.
        engine.RegisterScene("First", [] {
            GameObject::Create("Keeper")->AddComponent<Keeper>();
            GameObject::Create("Local")->AddComponent<Local>();
        });
        engine.RegisterScene("Second", [] { GameObject::Create("Local2")->AddComponent<Local>(); });
    }
};

TEST_F(SceneTest, SurvivorsOutliveLoadsAndSceneObjectsAreReplaced) {
    engine.LoadScene("First");
    Keeper* keeper = Keeper::Instance();  // first look-up marks it to survive
    Local* first = Local::Instance();
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(first, nullptr);
    engine.LoadScene("Second");
    EXPECT_EQ(engine.ActiveSceneName(), "Second");
    EXPECT_EQ(Keeper::Instance(), keeper);
    Local* second = Local::Instance();
    ASSERT_NE(second, nullptr);
    // The name tells the new object from the old one, whose pointer in first must not be used
    // after the load.
    EXPECT_EQ(second->gameObject().name(), "Local2") << "looked up again after destruction";
}

TEST_F(SceneTest, LoadDuringFrameHappensAtTheEndOfTheFrame) {
    struct Loader : engine::Component {
        void Update() override { engine::Engine::Current()->LoadScene("Second"); }
    };
    engine.LoadScene("First");
    GameObject::Create("L")->AddComponent<Loader>();
    Frames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "Second");
    // The loader belonged to the scene it replaced, so it is gone too.
    EXPECT_EQ(engine::FindObjectOfType<Loader>(), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    engine.LoadScene("First");
    engine.LoadScene("Nowhere");
    EXPECT_EQ(engine.ActiveSceneName(), "First");
    EXPECT_TRUE(engine::Debug::Contains("Nowhere"));
}

TEST_F(SceneTest, InstanceIsNoneWithoutAnObject) {
    // No scene was loaded, so the look-up finds nothing and does not create one.
    EXPECT_EQ(Local::Instance(), nullptr);
}

}  // namespace
