// The tutorial overlay in the real play scene: the level's type once it is playable, fingers
// asked for by Show and never by paging, and hints refused on every tutorial level while a
// level without one handles them.
#include <gtest/gtest.h>

#include <string>

#include "core/board/finger.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "play/play_fixture.h"
#include "ui/buttons/common_button.h"

namespace {

class TutorialPlayTest : public PlayFixture {
protected:
    void SetUp() override { WriteChapter(6); }
    TutorialController& Tutorial() const { return *TutorialController::Instance(); }
    size_t FingerCount() const {
        size_t n = 0;
        for (const auto& ref : Board()->fingers) {
            n += ref && ref->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }
    void PressTutorialButton(bool next) {
        TutorialButton* button = (next ? Tutorial().nextButton : Tutorial().prevButton).Get();
        ASSERT_NE(button, nullptr);
        button->GetComponent<CommonButton>()->OnPointerClick();
        Seconds(1.8);
    }
};

TEST_F(TutorialPlayTest, TheFirstLevelPointsWithFingersOnlyWhenTheOverlayShows) {
    Boot(0);
    ASSERT_NE(TutorialController::Instance(), nullptr) << "the play scene has its overlay";
    Seconds(1.5);
    EXPECT_EQ(Tutorial().CurrentType(), TutorialType::Default);
    ASSERT_NE(Tutorial().CurrentElm(), nullptr);
    ASSERT_TRUE(Tutorial().CurrentElm()->IsNeedFinger);
    EXPECT_GT(FingerCount(), 0u) << "Show asked the board for its fingers";

    Board()->ClearFingers();
    PressTutorialButton(true);
    PressTutorialButton(false);
    ASSERT_TRUE(Tutorial().CurrentElm()->IsNeedFinger) << "back on the finger page";
    EXPECT_EQ(FingerCount(), 0u) << "paging never asks for fingers";

    Play().HideElements(false);
    Seconds(0.6);
    Play().ShowElements();
    Seconds(1.5);
    EXPECT_GT(FingerCount(), 0u) << "showing the overlay again asks again";
}

class TutorialHintTest : public TutorialPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialHintTest, HintsAreRefusedOnATutorialLevel) {
    const int level = GetParam();
    Boot(5, GameManager::DefaultHintCount, level);
    ASSERT_NE(TutorialController::Instance(), nullptr) << "the play scene has its overlay";
    ASSERT_EQ(Levels().SelectedLevel(), level);
    EXPECT_FALSE(Tutorial().IsDisabled());
    Play().ShowHint();
    Seconds(0.4);
    EXPECT_EQ(BoxComment(), Localization::Get("Comment_NotAllowHintInTutorial"));
    PressBox(1);
    EXPECT_EQ(Levels().HintCount(), GameManager::DefaultHintCount) << "nothing used";
}

INSTANTIATE_TEST_SUITE_P(TutorialLevels, TutorialHintTest, ::testing::Values(1, 2, 3, 5, 6));

TEST_F(TutorialPlayTest, ALevelWithoutATutorialTakesHints) {
    Boot(5, GameManager::DefaultHintCount, 4);
    ASSERT_NE(TutorialController::Instance(), nullptr) << "the play scene has its overlay";
    EXPECT_TRUE(Tutorial().IsDisabled());
    EXPECT_EQ(Tutorial().CurrentElm(), nullptr);
    Play().ShowHint();
    Seconds(0.4);
    EXPECT_EQ(BoxComment(), Localization::Get("Comment_UseHint"));
}

}  // namespace
