// Next and previous over the unlocked levels 1 ... min(count, saved + 1), wrapping at both
// ends, and the chapter's end: after its last level "next" offers the other games or a
// restart at level 1.
#include <gtest/gtest.h>

#include "engine/backend/null/null_backend.h"
#include "flow/level_navigator.h"
#include "play/play_fixture.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/common_button.h"

namespace {

struct Step {
    const char* name;
    int count;
    int saved;
    int selected;
    bool next;  // false: previous
    int expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Step& s, std::ostream* os) {
    *os << s.name;
}

class LevelChangeTest : public PlayFixture, public ::testing::WithParamInterface<Step> {};

TEST_P(LevelChangeTest, MovesWithinTheUnlockedLevels) {
    const Step s = GetParam();
    WriteChapter(s.count);
    Boot(s.saved, GameManager::DefaultHintCount, s.selected);
    ASSERT_EQ(Board()->gameObject().name(), "Board_1_" + std::to_string(s.selected));
    // The navigator's buttons are what the player presses.
    LevelNavigator* nav = Play().Navigator();
    ASSERT_NE(nav, nullptr);
    (s.next ? nav->nextButton : nav->prevButton)->OnPointerClick();
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), s.expected);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_" + std::to_string(s.expected));
    EXPECT_FALSE(Play().IsCleared());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChangeTest,
    ::testing::Values(Step{"NextPastTheUnlockedWraps", 9, 4, 5, true, 1},
                      Step{"PreviousStepsBack", 9, 4, 5, false, 4},
                      Step{"PreviousFromTheFirstGoesToTheHighestUnlocked", 9, 4, 1, false, 5},
                      Step{"NextAfterASolveGoesToTheUnlockedSuccessor", 9, 5, 5, true, 6},
                      Step{"PreviousFromTheFirstOfAFinishedChapter", 9, 9, 1, false, 9},
                      Step{"NextWithinTheUnlocked", 9, 4, 2, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class ChapterEndTest : public PlayFixture {};

TEST_F(ChapterEndTest, LastLevelOffersTheOtherGamesOrARestart) {
    WriteChapter(3);
    Boot(2);  // level 3, the last, is selected
    ASSERT_EQ(Levels().SelectedLevel(), 3);
    Solve();
    Seconds(4.2);
    ASSERT_TRUE(Play().GetClearButton()->gameObject().activeSelf());
    Play().GetClearButton()->OnPointerClick();
    Seconds(0.4);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Type, MessageType::Double);
    EXPECT_EQ(BoxComment(), "Comment_AllLevelCleared") << "the key stands for a missing text";
    EXPECT_EQ(Box()->TitleText(), "Info");

    PressBox(1);  // the other games; the level stays
    ASSERT_FALSE(backend.OpenedUrls().empty());
    EXPECT_EQ(backend.OpenedUrls().back(), GameManager::Instance()->AppStore());
    EXPECT_EQ(Levels().SelectedLevel(), 3);
    EXPECT_TRUE(Play().IsCleared());

    Play().GetClearButton()->OnPointerClick();
    Seconds(0.4);
    PressBox(2);  // restart the chapter
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), 1);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_1");
    EXPECT_EQ(Levels().SavedLevel(), 3);
}

TEST_F(ChapterEndTest, AnUnsolvedLastLevelIsNotCalledTheChaptersEnd) {
    WriteChapter(3);
    Boot(2);  // level 3, the last, is open and unsolved
    ASSERT_EQ(Levels().SelectedLevel(), 3);
    Play().Navigator()->nextButton->OnPointerClick();
    Seconds(0.4);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxComment(), "Comment_LastLevel");
    PressBox(2);  // what the text says the cross does
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), 1);
    EXPECT_EQ(Levels().SavedLevel(), 2);
}

TEST_F(ChapterEndTest, FirstLevelOfARunIsTheOneAfterTheSaved) {
    WriteChapter(9);
    Boot(7);
    EXPECT_EQ(Levels().SelectedLevel(), 8);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_8");
}

TEST_F(ChapterEndTest, SolvingAnEarlierLevelKeepsTheBestSaved) {
    WriteChapter(9);
    Boot(8, GameManager::DefaultHintCount, 5);
    Solve();
    EXPECT_EQ(Levels().SavedLevel(), 8);
    EXPECT_TRUE(engine::Debug::Contains("5 level has cleared!"));
}

TEST_F(ChapterEndTest, LevelNumberEventCarriesTheLoadedLevel) {
    WriteChapter(9);
    Boot(3);
    std::vector<int32_t> seen;
    Play().OnUpdateLevel.Add([&seen](int32_t level) { seen.push_back(level); });
    Play().DoPrevLevel();
    Seconds(kLoadSeconds);
    EXPECT_EQ(seen, std::vector<int32_t>{3});
}

}  // namespace
