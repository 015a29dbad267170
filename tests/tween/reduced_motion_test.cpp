// Reduced motion: no move, scale, jump or zoom plays over frames; each lands at its end on its
// first update and completes as ever (a forever loop rests where it started), while fades,
// colours, volumes and delays keep their time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "tween_fixture.h"

namespace {

namespace tw = engine::tween;

class ReducedMotionTest : public TweenTest {
protected:
    void SetUp() override { engine.Tweens().SetReducedMotion(true); }
};

struct MotionCase {
    std::string name;
    // Starts a one-second motion on `obj` and reads how far along the value is (0 ... 1).
    std::function<tw::Tween(engine::GameObject& obj)> start;
    std::function<float(engine::GameObject& obj)> progress;
};

std::vector<MotionCase> Motions() {
    return {
        {"Move",
         [](engine::GameObject& o) {
             return tw::Move(o.transform(), {4, 0, 0}, 1);
         },
         [](engine::GameObject& o) { return o.transform().position().x / 4; }},
        {"Scale", [](engine::GameObject& o) { return tw::Scale(o.transform(), 3, 1); },
         [](engine::GameObject& o) { return (o.transform().localScale().x - 1) / 2; }},
        {"Jump",
         [](engine::GameObject& o) {
             return tw::Jump(o.transform(), {2, 0, 0}, 1, 2, 1);
         },
         [](engine::GameObject& o) { return o.transform().position().x / 2; }},
        {"Slide",
         [](engine::GameObject& o) {
             return tw::AnchorPos(*o.rectTransform(), engine::Vec2{0, 300}, 1);
         },
         [](engine::GameObject& o) { return o.rectTransform()->anchoredPosition().y / 300; }},
        {"Zoom",
         [](engine::GameObject& o) {
             return tw::OrthoSize(*o.GetComponent<engine::Camera>(), 9, 1);
         },
         [](engine::GameObject& o) {
             return (o.GetComponent<engine::Camera>()->orthographicSize - 5) / 4;
         }},
    };
}

TEST_F(ReducedMotionTest, NoMotionPlaysOverFramesButEachCompletes) {
    for (const MotionCase& c : Motions()) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = engine::GameObject::CreateUI(c.name, nullptr);
        obj->AddComponent<engine::Camera>()->orthographicSize = 5;
        int completed = 0;
        c.start(*obj).OnComplete([&] { ++completed; });
        Step(1.0 / 64);
        EXPECT_FLOAT_EQ(c.progress(*obj), 1) << "at its end after one frame";
        Step(1.0 / 64);
        EXPECT_EQ(completed, 1);
    }
    EXPECT_EQ(Running(), 0u);
}

TEST_F(ReducedMotionTest, FadesAndDelaysKeepTheirTime) {
    engine::GameObject* obj = Make();
    auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
    tw::Fade(*sprite, 0, 1).SetEase(tw::Ease::Linear);
    bool moved = false;
    tw::Move(obj->transform(), {4, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { moved = true; });
    Steps(16, 1.0 / 64);
    EXPECT_NEAR(sprite->color->a, 0.75f, 0.05f) << "a fade still fades";
    EXPECT_FLOAT_EQ(obj->transform().position().x, 0) << "the delay still holds";
    Steps(17, 1.0 / 64);
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 4);
}

// A forever loop (the title's bob) rests where it started, whether it begins under reduced
// motion or is already playing when the option comes on.
TEST_F(ReducedMotionTest, AForeverLoopRestsAtItsStart) {
    engine::GameObject* early = Make("Early");
    tw::Jump(early->transform(), {0, 0, 0}, 1, 1, 1).SetLoops(-1);
    Step(1.0 / 64);
    EXPECT_FLOAT_EQ(early->transform().position().y, 0);

    engine.Tweens().SetReducedMotion(false);
    engine::GameObject* playing = Make("Playing");
    tw::Jump(playing->transform(), {0, 0, 0}, 1, 1, 1).SetLoops(-1);
    Steps(16, 1.0 / 64);
    ASSERT_GT(playing->transform().position().y, 0.1f) << "in the air";
    engine.Tweens().SetReducedMotion(true);
    EXPECT_FLOAT_EQ(playing->transform().position().y, 0);
    Steps(8, 1.0 / 64);
    EXPECT_FLOAT_EQ(playing->transform().position().y, 0);
    EXPECT_EQ(Running(), 0u);
}

}  // namespace
