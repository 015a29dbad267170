// The play screen's controls say what a tap will do: an arrow that would only reload the level
// on screen, and the hint button where no hint can be given, are drawn faded, and their taps
// still answer as ever. A copy to the clipboard says so with a short notice that goes by itself.
#include <gtest/gtest.h>

#include "flow/level_navigator.h"
#include "play/play_fixture.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/share_button.h"
#include "ui/toast.h"

namespace {

struct Arrows {
    const char* name;
    int count;
    int saved;
    int selected;
    bool prevLooksActive;
    bool nextLooksActive;
};

void PrintTo(const Arrows& a, std::ostream* os) {
    *os << a.name;
}

class ArrowLooksTest : public PlayFixture, public ::testing::WithParamInterface<Arrows> {};

TEST_P(ArrowLooksTest, AnArrowBackToTheSameLevelIsFadedAndStillAnswers) {
    const Arrows a = GetParam();
    WriteChapter(a.count);
    Boot(a.saved, GameManager::DefaultHintCount, a.selected);
    LevelNavigator* nav = Play().Navigator();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->prevButton->LooksActive(), a.prevLooksActive);
    EXPECT_EQ(nav->nextButton->LooksActive(), a.nextLooksActive);
    EXPECT_TRUE(nav->prevButton->interactable && nav->nextButton->interactable);

    // A faded arrow's tap keeps its answer: the level fades out and comes back.
    const BoardBase* before = Board();
    nav->prevButton->OnPointerClick();
    Seconds(kLoadSeconds);
    EXPECT_NE(Board(), before) << "the level was loaded again";
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowLooksTest,
                         ::testing::Values(Arrows{"ANewPlayersOnlyLevel", 9, 0, 1, false, false},
                                           Arrows{"TwoLevelsOpen", 9, 1, 2, true, true},
                                           Arrows{"TheFirstOfTwoOpen", 9, 1, 1, true, true},
                                           Arrows{"AChapterOfOneLevelLeadsOnToItsEnd", 1, 0, 1,
                                                  false, true},
                                           Arrows{"InTheMiddle", 9, 4, 3, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ControlLooksTest : public PlayFixture {};

TEST_F(ControlLooksTest, ASolveUnlocksTheNextLevelAndBothArrowsLeadOn) {
    WriteChapter(9);
    Boot(0);
    ASSERT_FALSE(Play().Navigator()->nextButton->LooksActive());
    Solve();
    Seconds(2.3);  // the celebration brings the navigator back
    EXPECT_TRUE(Play().Navigator()->prevButton->LooksActive());
    EXPECT_TRUE(Play().Navigator()->nextButton->LooksActive());
}

struct HintCase {
    const char* name;
    int level;
    bool looksActive;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintLooksTest : public PlayFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintLooksTest, TheHintButtonIsFadedWhereATapGivesNoHint) {
    const HintCase c = GetParam();
    WriteChapter(9);
    Boot(c.level - 1);
    HintButton* hint = Play().GetHintButton();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LooksActive(), c.looksActive);
    EXPECT_TRUE(hint->interactable);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintLooksTest,
                         ::testing::Values(HintCase{"FirstTutorial", 1, false},
                                           HintCase{"WaypointTutorial", 3, false},
                                           HintCase{"NoTutorial", 4, true},
                                           HintCase{"BridgeTutorial", 6, false},
                                           HintCase{"AfterTheTutorials", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlLooksTest, TheHintButtonFadesOnceEveryGroupHasItsHint) {
    WriteChapter(9, 2);
    Boot(3);  // level 4: no tutorial, two groups
    HintButton* hint = Play().GetHintButton();
    Play().ProcessHint();
    EXPECT_TRUE(hint->LooksActive()) << "group 2 can still be hinted";
    Play().ProcessHint();
    EXPECT_FALSE(hint->LooksActive());
    EXPECT_EQ(Levels().HintCount(), GameManager::DefaultHintCount - 2);
}

TEST_F(ControlLooksTest, ACopyToTheClipboardShowsANoticeThatGoesByItself) {
    WriteChapter(9);
    Boot(3);
    Solve();
    Seconds(2.3);  // the celebration switches sharing on
    Toast* toast = Toast::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->IsShowing());
    Play().GetShareButton()->OnPointerClick();
    Frames(1);  // the sheet answers on a later frame
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->Text(), "Notice_Copied") << "the key stands for a missing text";
    Seconds(Toast::kFadeInSeconds + Toast::kHoldSeconds + Toast::kFadeOutSeconds + 0.1);
    EXPECT_FALSE(toast->IsShowing());
}

}  // namespace
