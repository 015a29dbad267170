// Every shortcut drives its own property from the current value to the end, and only the
// channels it names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/graphic.h"
#include "engine/sprite_renderer.h"
#include "tween_fixture.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::Tween;

// The objects a shortcut may animate; every value starts at a known non-zero point.
struct Targets {
    // The sprite, audio source and camera sit on obj, while rect, image and group belong to a
    // second, UI object.
    engine::GameObject* obj;
    engine::RectTransform* rect;
    engine::SpriteRenderer* sprite;
    engine::Image* image;
    engine::CanvasGroup* group;
    engine::AudioSource* source;
    engine::Camera* camera;
    // Animated by the Float row through a getter and setter; its address also serves as that
    // tween's kill target.
    float custom = 2;
};

// One row of the table. start creates a one-second tween, read samples the single value under
// test, and from and to are that value's two ends. A tween starts at the live value, so from has
// to agree with what the ShortcutTest constructor leaves on the targets.
struct Shortcut {
    const char* name;
    std::function<Tween(Targets&)> start;
    std::function<float(const Targets&)> read;
    float from;
    float to;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Shortcut& s, std::ostream* os) {
    *os << s.name;
}

// Each name becomes part of a gtest name, so it has to be unique and made of letters and digits
// only. Where a shortcut drives several channels, read picks one whose start and end differ,
// otherwise the row would prove nothing.
const Shortcut kShortcuts[] = {
    {"Move",
     [](Targets& t) {
         return engine::tween::Move(t.obj->transform(), {6, 0, 0}, 1);
     },
     [](const Targets& t) { return t.obj->transform().position().x; }, 2, 6},
    {"MoveX", [](Targets& t) { return engine::tween::MoveX(t.obj->transform(), 6, 1); },
     [](const Targets& t) { return t.obj->transform().position().x; }, 2, 6},
    {"MoveY", [](Targets& t) { return engine::tween::MoveY(t.obj->transform(), -1, 1); },
     [](const Targets& t) { return t.obj->transform().position().y; }, 3, -1},
    {"LocalMove",
     [](Targets& t) {
         // The object has no parent, so local and world positions agree and z starts at the
         // constructor's 0.
         return engine::tween::LocalMove(t.obj->transform(), {0, 0, 8}, 1);
     },
     [](const Targets& t) { return t.obj->transform().localPosition().z; }, 0, 8},
    {"LocalMoveY", [](Targets& t) { return engine::tween::LocalMoveY(t.obj->transform(), 7, 1); },
     [](const Targets& t) { return t.obj->transform().localPosition().y; }, 3, 7},
    {"Scale",
     [](Targets& t) {
         return engine::tween::Scale(t.obj->transform(), {1, 5, 1}, 1);
     },
     [](const Targets& t) { return t.obj->transform().localScale().y; }, 1, 5},
    {"ScaleUniform", [](Targets& t) { return engine::tween::Scale(t.obj->transform(), 0, 1); },
     [](const Targets& t) { return t.obj->transform().localScale().z; }, 1, 0},
    {"Rotate", [](Targets& t) { return engine::tween::Rotate(t.obj->transform(), 90, 1); },
     [](const Targets& t) { return t.obj->transform().localRotation(); }, 0, 90},
    {"AnchorPos",
     [](Targets& t) {
         return engine::tween::AnchorPos(*t.rect, {-4, 10}, 1);
     },
     [](const Targets& t) { return t.rect->anchoredPosition().y; }, 20, 10},
    {"AnchorPosY", [](Targets& t) { return engine::tween::AnchorPosY(*t.rect, -40, 1); },
     [](const Targets& t) { return t.rect->anchoredPosition().y; }, 20, -40},
    {"SpriteColor",
     [](Targets& t) {
         // Green is the channel read, going from 0.5 to 0. Red is 1 at both ends and would not
         // show any movement.
         return engine::tween::Color(*t.sprite, Rgba{1, 0, 1, 1}, 1);
     },
     [](const Targets& t) { return t.sprite->color->g; }, 0.5f, 0},
    {"SpriteFade", [](Targets& t) { return engine::tween::Fade(*t.sprite, 0, 1); },
     [](const Targets& t) { return t.sprite->color->a; }, 1, 0},
    {"GraphicColor",
     [](Targets& t) {
         // The constructor gives the image no colour, so from = 1 relies on the component's
         // default. The group's alpha, the volume and the camera's size of 5 rest on defaults in
         // the same way.
         return engine::tween::Color(*t.image, Rgba{0, 0, 0, 1}, 1);
     },
     [](const Targets& t) { return t.image->color->r; }, 1, 0},
    {"GraphicFade", [](Targets& t) { return engine::tween::Fade(*t.image, 0.5f, 1); },
     [](const Targets& t) { return t.image->color->a; }, 1, 0.5f},
    {"GroupFade", [](Targets& t) { return engine::tween::Fade(*t.group, 0, 1); },
     [](const Targets& t) { return t.group->alpha; }, 1, 0},
    {"Volume", [](Targets& t) { return engine::tween::Volume(*t.source, 0.2f, 1); },
     [](const Targets& t) { return t.source->volume(); }, 1, 0.2f},
    {"OrthoSize", [](Targets& t) { return engine::tween::OrthoSize(*t.camera, 7, 1); },
     [](const Targets& t) { return t.camera->orthographicSize; }, 5, 7},
    {"Float",
     [](Targets& t) {
         // The getter and setter hold the Targets by reference, so it must stay in place while the
         // tween runs. The fixture's member t does so for the whole test body.
         return engine::tween::Float(
             t.obj, &t.custom, [&t] { return t.custom; }, [&t](float v) { t.custom = v; }, 10, 1);
     },
     [](const Targets& t) { return t.custom; }, 2, 10},
};

class ShortcutTest : public TweenTest, public ::testing::WithParamInterface<Shortcut> {
protected:
    // The values set here are the from column of the table: position {2, 3, 0} gives MoveX its 2,
    // MoveY its 3 and LocalMove its z of 0. A change here needs the same change in the rows that
    // read it.
    ShortcutTest() {
        t.obj = Make();
        t.obj->transform().SetPosition({2, 3, 0});
        t.sprite = t.obj->AddComponent<engine::SpriteRenderer>();
        t.sprite->color = {1, 0.5f, 0.25f, 1};
        t.source = t.obj->AddComponent<engine::AudioSource>();
        t.camera = t.obj->AddComponent<engine::Camera>();
        engine::GameObject* ui = engine::GameObject::CreateUI("UI", nullptr);
        t.rect = ui->rectTransform();
        t.rect->SetAnchoredPosition({8, 20});
        t.image = ui->AddComponent<engine::Image>();
        t.group = ui->AddComponent<engine::CanvasGroup>();
    }
    Targets t;
};

// With a linear ease, half the time gives the mean of the two ends: MoveY runs from 3 to -1 and
// has to read 1 after 0.5 s.
TEST_P(ShortcutTest, GoesFromTheCurrentValueToTheEnd) {
    const Shortcut& s = GetParam();
    int done = 0;
    // The ease is set explicitly so that the halfway check does not depend on the library's
    // default ease.
    s.start(t).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(s.read(t), s.from) << "nothing changes at creation";
    Step(0.5);
    // A tolerance is needed because some ends, such as Volume's 0.2f, have no exact binary form.
    EXPECT_NEAR(s.read(t), (s.from + s.to) / 2, 1e-5);
    Step(0.5);
    // The comparison is exact: the last step has to land on the end value itself, not on a rounded
    // interpolation.
    EXPECT_EQ(s.read(t), s.to);
    EXPECT_EQ(done, 1);
}

TEST_P(ShortcutTest, KillByTargetStopsIt) {
    const Shortcut& s = GetParam();
    s.start(t).SetEase(Ease::Linear);
    Step(0.5);
    // Every possible target is asked and the counts are added up. A sum of 1 means that the tween
    // is found through exactly one of them, even though the transform, sprite, source and camera
    // share one object.
    const int killed = engine::tween::Kill(t.obj->transform()) + engine::tween::Kill(*t.rect) +
                       engine::tween::Kill(*t.sprite) + engine::tween::Kill(*t.image) +
                       engine::tween::Kill(*t.group) + engine::tween::Kill(*t.source) +
                       engine::tween::Kill(*t.camera) + engine::tween::Kill(&t.custom);
    EXPECT_EQ(killed, 1);
    Step(0.5);
    // A killed tween neither jumps to its end nor returns to its start: MoveX stays at 4 on its
    // way from 2 to 6.
    EXPECT_NEAR(s.read(t), (s.from + s.to) / 2, 1e-5);
}

// Runs both parameterised tests once per row, with the row's name as the suffix, as in
// AllShortcuts/ShortcutTest.KillByTargetStopsIt/MoveX.
INSTANTIATE_TEST_SUITE_P(AllShortcuts, ShortcutTest, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });

class ChannelTest : public TweenTest {
protected:
    engine::GameObject* obj = Make();
};

// The tweens here have duration 0, so a single Step(0) takes them to their end and only the final
// channels matter.
TEST_F(ChannelTest, SingleAxisMovesLeaveTheOtherAxes) {
    obj->transform().SetPosition({1, 2, 3});
    engine::tween::MoveY(obj->transform(), 9, 0);
    Step(0);
    EXPECT_EQ(obj->transform().position(), Vec3(1, 9, 3));
    engine::GameObject* ui = engine::GameObject::CreateUI("UI", nullptr);
    ui->rectTransform()->SetAnchoredPosition({5, 6});
    engine::tween::AnchorPosY(*ui->rectTransform(), -1, 0);
    Step(0);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition(), (Vec2{5, -1}));
}

TEST_F(ChannelTest, FadesKeepTheColourAndColoursSetAllFour) {
    auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.25f, 0.5f, 0.75f, 1};
    engine::tween::Fade(*sprite, 0, 0);
    Step(0);
    EXPECT_EQ(sprite->color, (Rgba{0.25f, 0.5f, 0.75f, 0}));
    // The alpha is 0 after the fade, so reading 0.5 below shows that Color writes alpha along with
    // the other three channels.
    engine::tween::Color(*sprite, Rgba{1, 0, 0, 0.5f}, 0);
    Step(0);
    EXPECT_EQ(sprite->color, (Rgba{1, 0, 0, 0.5f}));
}

// The parent sits at x = 10. A world target of 12 therefore leaves the child at local x = 2, while
// the same 12 as a local target puts it at world x = 22.
TEST_F(ChannelTest, MoveIsInWorldSpaceAndLocalMoveInTheParentSpace) {
    engine::GameObject* parent = Make("P");
    parent->transform().SetPosition({10, 0, 0});
    engine::GameObject* child = Make("C", parent);
    engine::tween::Move(child->transform(), {12, 1, 0}, 0);
    Step(0);
    EXPECT_EQ(child->transform().localPosition(), Vec3(2, 1, 0));
    engine::tween::LocalMove(child->transform(), {12, 1, 0}, 0);
    Step(0);
    EXPECT_EQ(child->transform().position(), Vec3(22, 1, 0));
}

TEST_F(ChannelTest, CameraZoomWithOvershootFiveDipsThenWidens) {
    auto* camera = obj->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    engine::tween::OrthoSize(*camera, 7, 2).SetEase(Ease::InBack, 5);
    Step(1);
    // InBack is t * t * ((s + 1) * t - s). With s = 5 and t = 0.5 that is 0.25 * (3 - 5) = -0.5,
    // so the size dips to 5 + 2 * -0.5 = 4. At t = 1 the factor is 1, which gives 7.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5 + 2 * (0.25f * (6 * 0.5f - 5)));
    Step(1);
    EXPECT_EQ(camera->orthographicSize, 7.0f);
}

}  // namespace
