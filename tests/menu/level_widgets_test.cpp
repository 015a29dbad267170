// The play screen's level navigator (its slide and its buttons' events for the play controller)
// and the level label (digits only, following the controller's level event while enabled).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "flow/flow_fixture.h"
#include "flow/level_info_text.h"
#include "flow/level_navigator.h"
#include "flow/play_controller.h"
#include "scenes/play_widgets.h"

namespace {

// Builds the play widgets next to a disabled play controller, then drives them by hand: calls on
// the navigator followed by simulated time, clicks on its buttons, and level events raised on the
// controller for the label to show. Build fills the widgets and the controller pointer that the
// helpers and most tests use, so it comes first; the slide tests then call Initialize, without
// which the panel does not move. The parameterised suites below derive from this fixture to reuse
// the same setup.
class LevelWidgetsTest : public FlowFixture {
protected:
    // The play widgets under a canvas, beside a play controller that never starts a level.
    void Build() {
        engine.BeginBuild();
        engine::GameObject* canvas = engine::GameObject::CreateUI("PlayCanvas", nullptr);
        canvas->rectTransform()->Stretch();
        canvas->AddComponent<engine::Canvas>();
        widgets = scenes::BuildPlayWidgets(*canvas);
        play = engine::GameObject::Create("PlayController")->AddComponent<PlayController>();
        // Disabled while still building, before any test advances a frame. Its events can still be
        // raised by hand, which is all the label tests need.
        play->SetEnabled(false);
        engine.EndBuild();
    }
    engine::RectTransform& Panel() { return *widgets.navigator->rectTransform(); }
    engine::Vec2 PanelPos() { return Panel().anchoredPosition(); }
    // Worked out from the panel's present height, so the tests follow a change of layout: a panel
    // 100 high hides at y 200.
    float HiddenY() { return 2 * Panel().sizeDelta->y; }

    scenes::PlayWidgets widgets;
    PlayController* play = nullptr;
};

TEST_F(LevelWidgetsTest, BuilderNamesTheButtonsAndSetsThemOnTheNavigator) {
    Build();
    ASSERT_NE(widgets.navigator, nullptr);
    ASSERT_NE(widgets.levelText, nullptr);
    // These are assertions because the lines below follow both references.
    ASSERT_TRUE(widgets.navigator->prevButton);
    ASSERT_TRUE(widgets.navigator->nextButton);
    EXPECT_EQ(widgets.navigator->prevButton->gameObject().name(), "PrevLevelButton");
    EXPECT_EQ(widgets.navigator->nextButton->gameObject().name(), "NextLevelButton");
    EXPECT_NE(widgets.levelText->InfoText(), nullptr);
}

TEST_F(LevelWidgetsTest, HideLeavesUpwardsByTwiceTheHeightKeepingX) {
    Build();
    widgets.navigator->Initialize();
    // An x other than 0 shows that Hide changes only y, while Show brings both coordinates back to
    // 0.
    Panel().SetAnchoredPosition({37, 0});
    // With true the panel is at its hidden place after one frame; with false, further down, it
    // slides there.
    widgets.navigator->Hide(true);
    Frames(1);
    EXPECT_EQ(PanelPos(), (engine::Vec2{37, HiddenY()}));
    EXPECT_GT(HiddenY(), 0);

    widgets.navigator->Show();
    // Half way through the slide, so the panel has left the hidden place. The 0.2 s below makes
    // 0.35 s in all, past the end of a 0.3 s slide.
    Seconds(0.15);
    EXPECT_LT(PanelPos().y, HiddenY());
    Seconds(0.2);
    EXPECT_EQ(PanelPos(), (engine::Vec2{0, 0})) << "shown at the anchored origin";

    widgets.navigator->Hide(false);
    // Half of the 0.3 s slide. The tolerance of 6 percent of the way stands for 0.018 s, which
    // leaves room for time advancing in whole frames.
    Seconds(0.15);
    // Linear: half way after half the time.
    EXPECT_NEAR(PanelPos().y, HiddenY() / 2, HiddenY() * 0.06f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(PanelPos().y, HiddenY());
}

TEST_F(LevelWidgetsTest, ShowWhileHidingTurnsBackFromWhereThePanelIs) {
    Build();
    widgets.navigator->Initialize();
    widgets.navigator->Hide(false);
    // About a third of the slide, so the panel is well under way but far from its hidden place
    // when Show is called.
    Seconds(0.1);
    const float from = PanelPos().y;
    ASSERT_GT(from, 0);
    widgets.navigator->Show();
    // Keeps the highest point seen after the turn. Had the hide gone on alongside the show, the
    // panel would have climbed above the starting value before coming down.
    float highest = from;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        highest = std::max(highest, PanelPos().y);
    }
    EXPECT_FLOAT_EQ(highest, from) << "the hide stopped where it was";
    EXPECT_EQ(PanelPos(), (engine::Vec2{0, 0}));
}

TEST_F(LevelWidgetsTest, WithoutInitializeOrButtonsNothingMovesOrBreaks) {
    Build();
    widgets.navigator->Hide(true);
    widgets.navigator->Show();
    Frames(30);
    EXPECT_EQ(PanelPos(), (engine::Vec2{0, 0})) << "no rectangle taken yet";

    // A navigator with neither button set: Initialize has to cope with that, and Hide still moves
    // the navigator's own rectangle.
    engine::GameObject* bare = engine::GameObject::CreateUI("BareNavigator", nullptr);
    auto* navigator = bare->AddComponent<LevelNavigator>();
    navigator->Initialize();
    navigator->Hide(true);
    Frames(1);
    EXPECT_FLOAT_EQ(bare->rectTransform()->anchoredPosition().y,
                    2 * bare->rectTransform()->sizeDelta->y);
}

// The parameter names both the button to press and the event expected from it.
class NavigatorClickTest : public LevelWidgetsTest,
                           public ::testing::WithParamInterface<const char*> {};

// The play controller answers the events (the play tests press these buttons in its scene).
TEST_P(NavigatorClickTest, EachButtonRaisesItsOwnEventOnce) {
    Build();
    widgets.navigator->Initialize();
    // Both listeners write to one list, so the wrong event, an extra one or a repeated one all
    // make it differ from the single expected entry.
    std::vector<std::string> heard;
    widgets.navigator->OnPrevPressed.Add([&heard] { heard.emplace_back("prev"); });
    widgets.navigator->OnNextPressed.Add([&heard] { heard.emplace_back("next"); });

    const std::string pressed = GetParam();
    engine::Ref<CommonButton> button =
        pressed == "prev" ? widgets.navigator->prevButton : widgets.navigator->nextButton;
    // No frame is advanced after the click: the event has to be raised within the call.
    button->OnPointerClick();
    EXPECT_EQ(heard, std::vector<std::string>{pressed});
}

INSTANTIATE_TEST_SUITE_P(PrevAndNext, NavigatorClickTest, ::testing::Values("prev", "next"));

TEST_F(LevelWidgetsTest, ClicksWithoutAPlayControllerDoNothing) {
    WriteChapter(1, 5);
    LevelManager& levels = StartManagers();
    // Level 2 of 5 has a neighbour on either side, so neither button is at the end of the chapter.
    levels.SetSelectedLevel_Ch1(2);
    // Built by hand because Build would add the play controller this test must do without.
    engine.BeginBuild();
    engine::GameObject* canvas = engine::GameObject::CreateUI("PlayCanvas", nullptr);
    widgets = scenes::BuildPlayWidgets(*canvas);
    engine.EndBuild();
    widgets.navigator->Initialize();
    widgets.navigator->nextButton->OnPointerClick();
    widgets.navigator->prevButton->OnPointerClick();
    EXPECT_EQ(levels.SelectedLevel_Ch1(), 2);
}

struct LabelCase {
    int32_t level;
    const char* text;
};

class LevelLabelTest : public LevelWidgetsTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LevelLabelTest, ShowsOnlyTheDigitsOfTheLevel) {
    Build();
    play->OnUpdateLevel.Invoke(GetParam().level);
    EXPECT_EQ(widgets.levelText->InfoText()->text, GetParam().text);
}

// From one digit to four; 2048 also shows that no thousands separator is put in.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLabelTest,
                         ::testing::Values(LabelCase{1, "1"}, LabelCase{12, "12"},
                                           LabelCase{100, "100"}, LabelCase{2048, "2048"}));

TEST_F(LevelWidgetsTest, LabelFollowsTheEventOnlyWhileEnabled) {
    Build();
    play->OnUpdateLevel.Invoke(4);
    widgets.levelText->gameObject().SetActive(false);
    // An empty listener list also shows that the label was the event's only listener.
    EXPECT_FALSE(play->OnUpdateLevel.HasListeners()) << "left the event when disabled";
    play->OnUpdateLevel.Invoke(5);
    EXPECT_EQ(widgets.levelText->InfoText()->text, "4") << "missed while disabled";
    widgets.levelText->gameObject().SetActive(true);
    play->OnUpdateLevel.Invoke(6);
    // Levels 4, 5 and 6 differ so that each text tells which event was heard last: 4 stays through
    // the missed 5, and 6 arrives after the label is enabled again.
    EXPECT_EQ(widgets.levelText->InfoText()->text, "6");
    EXPECT_EQ(play->OnUpdateLevel.ListenerCount(), 1u) << "joined once again, not twice";
}

}  // namespace
