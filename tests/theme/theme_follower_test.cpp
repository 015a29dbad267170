// The four theme-following components: snapping on creation, fading on a change, keeping
// alpha, refreshing when enabled (all but the camera) and leaving the event when disabled.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera.h"
#include "engine/graphic.h"
#include "engine/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "theme/theme_fixture.h"
#include "ui/theme/camera_color.h"
#include "ui/theme/image_color.h"
#include "ui/theme/sprite_color.h"
#include "ui/theme/text_color.h"

namespace {

using engine::GameObject;
using engine::Rgba;

// Runs one set of checks over four kinds of themed element, reaching each through a table of
// functions so that a test need not know where the colour lives. A test builds an element coloured
// kStart, changes the theme through the fixture's manager, runs frames and reads the colour back.
// Rounds that share a test end in Rebuild, which drops the objects but keeps the stored theme, so
// a round that depends on a theme sets it first. The alpha of kStart is the one expected to
// survive.
constexpr Rgba kStart{0.3f, 0.3f, 0.3f, 0.5f};

// One kind of themed element: how to build it and where its colour lives.
struct Kind {
    std::string name;
    // False only for the camera, which keeps its old colour after being enabled again until the
    // next theme change.
    bool refreshesOnEnable;
    // Returns the object that holds the follower; for the camera kind this is not the object that
    // holds the colour.
    std::function<GameObject*(bool reverse)> make;
    std::function<Rgba(GameObject*)> read;
    std::function<void(GameObject*, bool)> enable;  // the theme component's enabled flag
};

// Switches only the component, not its object, and gives the four follower types one signature
// that fits Kind::enable.
template <class Follower>
void EnableFollower(GameObject* obj, bool on) {
    obj->GetComponent<Follower>()->SetEnabled(on);
}

// The order matters: tests pick single kinds by index, 0 for the image, 1 for the sprite and 2 for
// the text.
std::vector<Kind> Kinds() {
    return {
        {"Image", true,
         [](bool reverse) {
             GameObject* obj = GameObject::CreateUI("Image", nullptr);
             // The colour is set before the follower is added, because the follower snaps on
             // creation. The other way round, kStart would overwrite the theme's colour.
             obj->AddComponent<engine::Image>()->color = kStart;
             obj->AddComponent<ImageColor>(reverse);
             return obj;
         },
         [](GameObject* obj) { return obj->GetComponent<engine::Image>()->color; },
         EnableFollower<ImageColor>},
        {"Sprite", true,
         [](bool reverse) {
             GameObject* obj = GameObject::Create("Sprite");
             obj->AddComponent<engine::SpriteRenderer>()->color = kStart;
             obj->AddComponent<SpriteColor>(reverse);
             return obj;
         },
         [](GameObject* obj) { return obj->GetComponent<engine::SpriteRenderer>()->color; },
         EnableFollower<SpriteColor>},
        {"Text", true,
         [](bool reverse) {
             GameObject* obj = GameObject::CreateUI("Text", nullptr);
             obj->AddComponent<engine::Text>()->color = kStart;
             obj->AddComponent<TextColor>(reverse);
             return obj;
         },
         [](GameObject* obj) { return obj->GetComponent<engine::Text>()->color; },
         EnableFollower<TextColor>},
        {"Camera", false,
         [](bool reverse) {
             GameObject* cam = GameObject::Create("Main Camera");
             // The camera must exist before the follower is added, or there would be no main
             // camera to snap.
             cam->AddComponent<engine::Camera>()->backgroundColor = kStart;
             // The follower sits on its own object; it targets the main camera.
             GameObject* obj = GameObject::Create("Background");
             obj->AddComponent<CameraColor>(reverse);
             return obj;
         },
         [](GameObject*) { return engine::Camera::main()->backgroundColor; },
         EnableFollower<CameraColor>},
    };
}

// Compares exactly and leaves alpha out, since elements keep the alpha of kStart and not that of
// the palette.
bool SameRgb(Rgba a, Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class ThemeFollowerTest : public ThemeFixture {
protected:
    // Both helpers answer for the theme stored at the moment of the call, so call them after
    // SetSelectedTheme.
    Rgba Background() const { return manager->GetDefaultColor(false); }
    Rgba Foreground() const { return manager->GetDefaultColor(true); }
};

TEST_F(ThemeFollowerTest, CreationSnapsToTheThemeAndKeepsAlpha) {
    for (const Kind& kind : Kinds()) {
        for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
            for (bool reverse : {false, true}) {
                SCOPED_TRACE(kind.name + (reverse ? " reversed " : " ") +
                             std::string(ThemeTypeName(theme)));
                manager->SetSelectedTheme(theme);
                GameObject* obj = kind.make(reverse);
                // A reversed element takes the foreground: in the light theme that is the dark
                // base, in the dark theme the light base.
                const Rgba want = reverse ? Foreground() : Background();
                EXPECT_EQ(kind.read(obj), want.WithAlpha(kStart.a));
                // Clears the element, and the camera if there is one, so that the next of the 16
                // rounds reads only what it built.
                Rebuild();
            }
        }
    }
}

TEST_F(ThemeFollowerTest, AChangeFadesOverUpdateDurationToTheNewBase) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        manager->SetSelectedTheme(ThemeType::Light);
        GameObject* obj = kind.make(false);
        const Rgba from = kind.read(obj);
        ASSERT_TRUE(SameRgb(from, kQuilloryPalette.lightBase));
        manager->SetSelectedTheme(ThemeType::Dark);
        const Rgba to = kQuilloryPalette.darkBase.WithAlpha(from.a);
        EXPECT_EQ(kind.read(obj), from) << "the fade starts on the tween library's update";
        // At 60 frames a second this is 0.25 s, half of the default duration, so red must lie
        // strictly between its two ends.
        Frames(15);
        const Rgba mid = kind.read(obj);
        EXPECT_LT(mid.r, from.r);
        EXPECT_GT(mid.r, to.r);
        EXPECT_EQ(mid.a, from.a) << "only red, green and blue change";
        Frames(16);  // past 0.5 s
        EXPECT_EQ(kind.read(obj), to);
        Rebuild();
    }
}

TEST_F(ThemeFollowerTest, TheFadeTakesTheManagersDuration) {
    // Set before the theme changes, so the fade starts with it. 16 frames are about 0.27 s: enough
    // for 0.25 s, but only about halfway through the default 0.5 s.
    manager->UpdateDuration = 0.25f;
    GameObject* obj = Kinds()[1].make(true);
    manager->SetSelectedTheme(ThemeType::Dark);
    Frames(16);
    EXPECT_EQ(obj->GetComponent<engine::SpriteRenderer>()->color,
              kQuilloryPalette.lightBase.WithAlpha(kStart.a));
}

TEST_F(ThemeFollowerTest, AnElementAlreadyRightStartsNoFade) {
    for (const Kind& kind : Kinds()) {
        kind.make(false);
    }
    // With nothing stored the elements were created in the light theme, so the event is raised but
    // each colour is already the wanted one.
    manager->SetSelectedTheme(ThemeType::Light);
    Frames(1);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(ThemeFollowerTest, QuickChangesAreNotCutAndEndOnTheLastTheme) {
    GameObject* obj = Kinds()[0].make(false);
    manager->SetSelectedTheme(ThemeType::Dark);
    Frames(10);
    manager->SetSelectedTheme(ThemeType::Light);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 2u) << "the running fade is not stopped";
    // The first fade has about 0.33 s left here and the second its full 0.5 s, so 0.6 s outlasts
    // both. The second ends last and its colour stays.
    Seconds(0.6);
    EXPECT_EQ(obj->GetComponent<engine::Image>()->color,
              kQuilloryPalette.lightBase.WithAlpha(kStart.a));
}

TEST_F(ThemeFollowerTest, ReenabledElementsSnapToTheCurrentThemeExceptTheCamera) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        manager->SetSelectedTheme(ThemeType::Light);
        GameObject* obj = kind.make(false);
        // Disabled before the change, so the follower misses the event. The one second wait would
        // let a fade finish if one had started anyway.
        kind.enable(obj, false);
        manager->SetSelectedTheme(ThemeType::Dark);
        Seconds(1);
        kind.enable(obj, true);
        const Rgba shown = kind.read(obj);
        if (kind.refreshesOnEnable) {
            EXPECT_TRUE(SameRgb(shown, kQuilloryPalette.darkBase));
        } else {
            EXPECT_TRUE(SameRgb(shown, kQuilloryPalette.lightBase)) << "kept until the next change";
            // The camera still shows the light base, so it already has this colour; the dark
            // change that follows is the one that has to fade.
            manager->SetSelectedTheme(ThemeType::Light);
            manager->SetSelectedTheme(ThemeType::Dark);
            Seconds(0.6);
            EXPECT_TRUE(SameRgb(kind.read(obj), kQuilloryPalette.darkBase));
        }
        Rebuild();
    }
}

TEST_F(ThemeFollowerTest, AnInactiveImageShowsTheNewThemeAtOnceWhenActivated) {
    GameObject* obj = Kinds()[0].make(true);
    obj->SetActive(false);
    manager->SetSelectedTheme(ThemeType::Dark);
    Frames(3);
    obj->SetActive(true);
    // Read with no frame in between, so the colour must come from the snap on activation and not
    // from a fade.
    EXPECT_EQ(obj->GetComponent<engine::Image>()->color,
              kQuilloryPalette.lightBase.WithAlpha(kStart.a));
}

TEST_F(ThemeFollowerTest, ListenersJoinWhileEnabledAndLeaveWhenDisabled) {
    GameObject* a = Kinds()[1].make(false);
    GameObject* b = Kinds()[2].make(false);
    EXPECT_EQ(manager->OnUpdateTheme.ListenerCount(), 2u);
    a->SetActive(false);
    EXPECT_EQ(manager->OnUpdateTheme.ListenerCount(), 1u);
    engine::Destroy(b);
    // The count is read after a frame has run, once the destroyed object is gone. The other
    // element is already inactive, which leaves no listener.
    Frames(1);
    EXPECT_EQ(manager->OnUpdateTheme.ListenerCount(), 0u);
    a->SetActive(true);
    EXPECT_EQ(manager->OnUpdateTheme.ListenerCount(), 1u);
}

TEST_F(ThemeFollowerTest, AMissingManagerIsSkipped) {
    GameObject* obj = Kinds()[0].make(false);
    // The fixture's manager pointer must not be used after this.
    engine::Destroy(&manager->gameObject());
    Frames(1);
    // Switching off and on runs the follower's refresh with no manager to ask; the light base from
    // its creation has to stay.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(obj->GetComponent<engine::Image>()->color,
              kQuilloryPalette.lightBase.WithAlpha(kStart.a));
    // Created without any manager: nothing to follow, nothing breaks.
    GameObject* orphan = Kinds()[2].make(false);
    EXPECT_EQ(orphan->GetComponent<engine::Text>()->color, kStart);
}

}  // namespace
