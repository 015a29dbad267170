// The main menu through the real scene: entry behind the cover, the title after the fade-out,
// the widgets' growth, and the start buttons' way into the play scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/random_source.h"
#include "flow/title_element.h"
#include "flow/title_group.h"
#include "menu/menu_fixture.h"
#include "support/three_chapters.h"

namespace {

using MainMenuTest = MenuFixture;

// Loads the menu scene and steps it frame by frame, sampling the cover's opacity, the widgets'
// scale and the letters' positions. On entry the cover fades out first, and only then do the
// letters move and the widgets grow; a start button reverses this, shrinking the widgets while the
// cover closes and then loading the play scene. Tests that follow a click into the play scene keep
// widgets as engine::Ref, because the menu's objects go away with its scene. Letters gives an
// empty list when the menu has no title.
std::vector<TitleElement*> Letters(MainController& main) {
    std::vector<TitleElement*> out;
    if (TitleGroup* title = main.Title()) {
        for (const auto& ref : title->Elements()) {
            out.push_back(ref.Get());
        }
    }
    return out;
}

// An exact comparison: a letter that has moved at all no longer counts. The entry test uses it
// both ways, for letters still waiting and for letters on their way.
bool AtOrigin(const TitleElement& e) {
    return e.Rect()->anchoredPosition() == e.OriginPos();
}

TEST_F(MainMenuTest, FindsItsButtonsAndTitleInTheScene) {
    MainController* main = EnterMenu();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->StartButtons().size(), 2u);
    ASSERT_NE(FindStart(*main, GameType::Bridge), nullptr);
    ASSERT_NE(FindStart(*main, GameType::Tangram), nullptr);
    EXPECT_EQ(FindStart(*main, GameType::Bridge)->gameObject().name(), "StartButton_Bridge");
    EXPECT_EQ(FindStart(*main, GameType::Tangram)->gameObject().name(), "StartButton_Tangram");
    ASSERT_NE(main->GetOptionButton(), nullptr);
    EXPECT_EQ(main->GetOptionButton()->gameObject().name(), "OptionButton");
    EXPECT_NE(main->GetOptionButton()->Rect(), nullptr) << "initialised by the controller";

    // The title spells the game's name, one letter per element, each with its label.
    std::string spelled;
    // Joined in the order of Elements(), so a letter out of place fails as surely as a missing
    // one.
    for (TitleElement* e : Letters(*main)) {
        ASSERT_NE(e->Inner(), nullptr);
        spelled += e->Inner()->text;
    }
    EXPECT_EQ(spelled, "Quillory");
}

TEST_F(MainMenuTest, AThirdChapterRowGetsItsOwnStartButton) {
    // Registering only stores the builder; the scene is built from the three-chapter table when it
    // is loaded below.
    engine.RegisterScene("ThreeChapterMenu", [] { scenes::BuildMainSceneFor(kThreeChapters); });
    engine.LoadScene("ThreeChapterMenu");
    MainController* main = MainController::Instance();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->StartButtons().size(), 3u);
    StartButton* third = FindStart(*main, kThirdChapterType);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->gameObject().name(), "StartButton_Chapter3");
    // The extra row must leave the buttons of the earlier chapters as they were.
    EXPECT_EQ(FindStart(*main, GameType::Tangram)->gameObject().name(), "StartButton_Tangram");
}

TEST_F(MainMenuTest, EntryCoversThenPlaysTheTitleThenGrowsTheWidgets) {
    // A fixed seed for the engine's random numbers makes the run repeatable.
    engine::Random::InitState(11);
    MainController* main = EnterMenu();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1) << "covered within the scene's creation";
    // Two chapters with two buttons each make 4, the daily board and its calendar 2, the endless
    // run and the options 1 each: 8.
    ASSERT_EQ(main->scaleElements.size(), 8u)
        << "each chapter's two buttons, the daily board and its calendar, the endless run and "
           "the options";

    // One frame is enough for the widgets to collapse, and the cover is still closing off the
    // view, so their full size is not seen.
    Frames(1);
    for (const auto& element : main->scaleElements) {
        EXPECT_FLOAT_EQ(ScaleOf(element), 0) << element->name() << " collapsed at once";
    }
    EXPECT_FALSE(grid->activeSelf()) << "the play grid stays off behind the menu";
    const std::vector<TitleElement*> letters = Letters(*main);
    ASSERT_EQ(letters.size(), 8u);
    for (TitleElement* e : letters) {
        EXPECT_TRUE(AtOrigin(*e));
        EXPECT_FLOAT_EQ(e->Inner()->color->a, 0) << "letters start invisible";
    }

    // Stops on the first frame with a fully clear cover, so the checks below see the title and the
    // widgets just before they start. A 0.3 s fade is 18 frames at 60 a second; the bounds allow
    // two either way.
    const int fade = FramesUntil([&] { return CoverAlpha() == 0; });
    EXPECT_GE(fade, 16);
    EXPECT_LE(fade, 20);
    for (TitleElement* e : letters) {
        EXPECT_TRUE(AtOrigin(*e)) << "the title waits for the fade-out";
    }
    for (const auto& element : main->scaleElements) {
        EXPECT_FLOAT_EQ(ScaleOf(element), 0) << "the widgets wait for the fade-out";
    }

    // Just far enough into the growth to find each widget strictly between 0 and full size.
    Frames(3);
    for (const auto& element : main->scaleElements) {
        EXPECT_GT(ScaleOf(element), 0) << element->name() << " grows";
        EXPECT_LT(ScaleOf(element), 1);
    }
    Seconds(0.35);
    for (const auto& element : main->scaleElements) {
        EXPECT_FLOAT_EQ(ScaleOf(element), 1) << element->name();
    }
    // Every letter's start delay is at most half a second, so all are on their way now.
    Seconds(0.25);
    // The waits of 0.35 s and 0.25 s make at least 0.6 s since the fade ended, more than the
    // longest start delay of 0.5 s.
    for (TitleElement* e : letters) {
        EXPECT_FALSE(AtOrigin(*e)) << e->gameObject().name();
    }
}

struct StartCase {
    GameType type;
    GameType before;
};

class StartButtonTest : public MenuFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartButtonTest, SetsTheChapterAndLoadsThePlaySceneAfterTheCoverFade) {
    const StartCase c = GetParam();
    MainController* main = EnterMenu();
    ASSERT_NE(main, nullptr);
    // Lets the entry finish, so the click meets a clear cover and fully grown widgets.
    Seconds(1);
    ASSERT_FLOAT_EQ(CoverAlpha(), 0);
    // Selects the other chapter first, so the check after the click cannot pass on a value that
    // was already there.
    game->SetSelectedGameType(c.before);
    // A copy of the list, since the controller that owns the original goes away with the menu.
    std::vector<engine::Ref<engine::GameObject>> widgets = main->scaleElements;

    StartButton* button = FindStart(*main, c.type);
    ASSERT_NE(button, nullptr);
    button->OnPointerClick();
    EXPECT_EQ(game->SelectedGameType(), c.type);

    float lastScale = -1;
    // The scene name is checked before the widget is read, because the widget is gone once the
    // play scene is in. What stays in lastScale is the size on the last menu frame.
    const int frames = FramesUntil([&] {
        if (engine.ActiveSceneName() != scene_names::kMain) {
            return true;
        }
        lastScale = ScaleOf(widgets.front());
        return false;
    });
    EXPECT_EQ(engine.ActiveSceneName(), "PlayScene");
    EXPECT_GE(frames, 18) << "the load waits for the opaque cover";
    EXPECT_LE(frames, 21);
    // The shrink and the cover's fade both take 0.3 s; the last frame the menu shows is the
    // one before both end.
    EXPECT_LT(lastScale, 0.3f) << "the widgets shrank away with the fade";
    // The cover has to be still opaque when the play scene starts, so the change of scene stays
    // hidden.
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
    EXPECT_EQ(game->SelectedGameType(), c.type);
    EXPECT_EQ(MainController::Instance(), nullptr) << "the menu is gone";
}

INSTANTIATE_TEST_SUITE_P(BothChapters, StartButtonTest,
                         ::testing::Values(StartCase{GameType::Bridge, GameType::Tangram},
                                           StartCase{GameType::Tangram, GameType::Bridge}));

TEST_F(MainMenuTest, StartWhileGrowingShrinksFromWhereTheWidgetsAre) {
    MainController* main = EnterMenu();
    ASSERT_NE(main, nullptr);
    FramesUntil([&] { return CoverAlpha() == 0; });
    const engine::Ref<engine::GameObject> widget = main->scaleElements.front();
    // Waits until the growth is visibly under way; the check that follows makes sure it has not
    // finished either, or there would be nothing to interrupt.
    FramesUntil([&] { return ScaleOf(widget) > 0.3f; });
    const float from = ScaleOf(widget);
    ASSERT_LT(from, 0.95f) << "still growing";

    FindStart(*main, GameType::Bridge)->OnPointerClick();
    float highest = 0;
    float last = from;
    FramesUntil([&] {
        // The reference turns false once its object is destroyed, so this has to come before the
        // scale is read.
        if (!widget) {
            return true;  // the play scene has replaced the menu
        }
        last = ScaleOf(widget);
        highest = std::max(highest, last);
        return false;
    });
    // InBack draws back a little before it shrinks, about a tenth of the distance.
    EXPECT_LE(highest, from * 1.11f) << "the growth stopped where it was";
    // With a click at scale 0.4, for example, the highest allowed is 0.444 and the last size seen
    // must be below 0.12. A growth still running would have pushed past the first limit towards 1.
    EXPECT_LT(last, from * 0.3f) << "and shrank from there with the cover's fade";
}

TEST_F(MainMenuTest, ShowAndHideElementsReverseEachOther) {
    MainController* main = EnterMenu();
    ASSERT_NE(main, nullptr);
    Seconds(1);
    main->HideElements(false);
    // Short of the 0.3 s the shrink takes, so ShowElements below is called while the widgets are
    // still shrinking.
    Seconds(0.25);
    const float mid = ScaleOf(main->scaleElements.front());
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    main->ShowElements();
    // Long enough for a full growth; a shrink left running would keep the widgets from settling at
    // exactly 1.
    Seconds(0.35);
    for (const auto& element : main->scaleElements) {
        EXPECT_FLOAT_EQ(ScaleOf(element), 1);
    }
}

// A bare menu: the controller with one widget and one start button, no title, no option button.
TEST_F(MainMenuTest, WithoutTitleOrOptionButtonTheWidgetsStillGrowIn) {
    engine.RegisterScene("BareMenu", [] {
        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas", nullptr);
        engine::GameObject* widget = engine::GameObject::CreateUI("Widget", canvas);
        widget->AddComponent<StartButton>();
        // The widget is listed while the scene is being built, so the controller has it by the
        // time the entry runs.
        canvas->AddComponent<MainController>()->scaleElements = {widget};
    });
    engine.LoadScene("BareMenu");
    MainController* main = MainController::Instance();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Title(), nullptr);
    EXPECT_EQ(main->GetOptionButton(), nullptr);
    // Covers the 0.3 s fade and the growth after it, which the entry test sees finished within
    // about 0.4 s.
    Seconds(0.8);
    EXPECT_FLOAT_EQ(ScaleOf(main->scaleElements.front()), 1);
}

}  // namespace
