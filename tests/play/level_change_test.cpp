// Next and previous over the unlocked levels 1 ... min(count, saved + 1), wrapping at both
// ends, and the chapter's end: after its last level "next" opens a panel that offers the other
// chapter while it has a level to solve, the other games and a replay from level 1; Back
// closes it and stays.
#include <gtest/gtest.h>

#include "engine/backend/null/null_backend.h"
#include "flow/level_navigator.h"
#include "play/play_fixture.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/common_button.h"

namespace {

// One press of an arrow. The chapter has `count` levels, `saved` is the highest one solved, and
// the test starts on `selected` and must end on `expected`.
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

// The selected number and the board's name are both compared, so a selection that moved without
// its board being loaded fails too.
TEST_P(LevelChangeTest, MovesWithinTheUnlockedLevels) {
    const Step s = GetParam();
    WriteChapter(s.count);
    Boot(s.saved, GameManager::DefaultHintCount, s.selected);
    // Without this check a boot on the wrong level could still reach the expected one by chance.
    ASSERT_EQ(Board()->gameObject().name(), "Board_1_" + std::to_string(s.selected));
    // The navigator's buttons are what the player presses.
    LevelNavigator* nav = Play().Navigator();
    // Fatal, because the next line goes through the pointer.
    ASSERT_NE(nav, nullptr);
    (s.next ? nav->nextButton : nav->prevButton)->OnPointerClick();
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), s.expected);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_" + std::to_string(s.expected));
    EXPECT_FALSE(Play().IsCleared());
}

// With 4 of 9 saved, levels 1 to 5 are open, so next from 5 wraps to 1 and previous from 1 gives
// 5. With 5 saved, level 6 is open and next from 5 reaches it. With all 9 saved the count is the
// limit: min(9, 10) = 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChangeTest,
    ::testing::Values(Step{"NextPastTheUnlockedWraps", 9, 4, 5, true, 1},
                      Step{"PreviousStepsBack", 9, 4, 5, false, 4},
                      Step{"PreviousFromTheFirstGoesToTheHighestUnlocked", 9, 4, 1, false, 5},
                      Step{"NextAfterASolveGoesToTheUnlockedSuccessor", 9, 5, 5, true, 6},
                      Step{"PreviousFromTheFirstOfAFinishedChapter", 9, 9, 1, false, 9},
                      Step{"NextWithinTheUnlocked", 9, 4, 2, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Tests of what follows a chapter's last level, and of how the saved level and the selected one
// relate.
class ChapterEndTest : public PlayFixture {
protected:
    // Solves the chapter's last level and presses the clear button.
    void ClearAndGoOn() {
        // A failed ASSERT returns only from this helper, not from the test that called it. Callers
        // therefore wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on to press buttons of a
        // panel that never opened.
        Solve();
        // Just past the clear button's arrival about 4 s after the solve.
        Seconds(4.2);
        ASSERT_TRUE(Play().GetClearButton()->gameObject().activeSelf());
        Play().GetClearButton()->OnPointerClick();
        // Gives the panel time to open before it is checked.
        Seconds(0.4);
        ASSERT_TRUE(Panel()->IsOpened());
    }
};

// Chapter 2 has two levels and none solved, so all four choices are on offer. The list is compared
// whole, which fixes the order of the buttons as well.
TEST_F(ChapterEndTest, TheLastLevelLeadsOnThroughButtonsThatSayWhatTheyDo) {
    WriteChapter(3);
    WriteChapterOf(2, 2);
    Boot(2);  // level 3, the last, is selected
    ASSERT_EQ(Levels().SelectedLevel(), 3);
    ASSERT_NO_FATAL_FAILURE(ClearAndGoOn());
    EXPECT_EQ(Box(), nullptr) << "no tick-or-cross box";
    EXPECT_EQ(Panel()->Comment(), "Comment_AllLevelCleared") << "the key stands for a missing text";
    EXPECT_EQ(Panel()->Title(), "Info");
    EXPECT_EQ(PanelActions(), (std::vector<std::string>{"OtherChapterButton", "OtherGamesButton",
                                                        "EndlessButton", "ReplayChapterButton"}));

    PressPanel("OtherGamesButton");  // the other games; the level stays
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(backend.OpenedUrls().empty());
    EXPECT_EQ(backend.OpenedUrls().back(), GameManager::Instance()->AppStore());
    EXPECT_EQ(Levels().SelectedLevel(), 3);
    EXPECT_TRUE(Play().IsCleared());

    // The level is still cleared, so its clear button brings the panel up a second time, now for
    // the replay.
    Play().GetClearButton()->OnPointerClick();
    Seconds(0.4);
    PressPanel("ReplayChapterButton");
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), 1);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_1");
    // A replay moves the selection only; the progress of 3 stays.
    EXPECT_EQ(Levels().SavedLevel(), 3);
}

TEST_F(ChapterEndTest, TheOtherChapterIsOfferedWhileItHasALevelToSolve) {
    WriteChapter(3);
    WriteChapterOf(2, 2);
    // Set before the boot. One of chapter 2's two levels is solved, so min(2, 1 + 1) = 2 is the
    // level to open.
    engine::PlayerPrefs::SetInt(LevelManager::kSavedLevelCh2Key, 1);
    Boot(2);
    ASSERT_NO_FATAL_FAILURE(ClearAndGoOn());
    PressPanel("OtherChapterButton");
    Seconds(kLoadSeconds);
    EXPECT_EQ(GameManager::Instance()->SelectedGameType(), GameType::Tangram);
    EXPECT_EQ(Board()->gameObject().name(), "Board_2_2") << "the one after its saved level";
    EXPECT_FALSE(Play().IsCleared());
    // The solve was recorded for chapter 1 before the switch, and the switch leaves it alone.
    EXPECT_EQ(Levels().SavedLevel_Ch1(), 3);
}

TEST_F(ChapterEndTest, AFinishedOtherChapterIsNotOffered) {
    WriteChapter(3);
    WriteChapterOf(2, 2);
    // Both of chapter 2's levels are solved, so its button is left out while the other three keep
    // their order.
    engine::PlayerPrefs::SetInt(LevelManager::kSavedLevelCh2Key, 2);
    Boot(2);
    ASSERT_NO_FATAL_FAILURE(ClearAndGoOn());
    EXPECT_EQ(PanelActions(), (std::vector<std::string>{"OtherGamesButton", "EndlessButton",
                                                        "ReplayChapterButton"}));
}

TEST_F(ChapterEndTest, BackClosesThePanelAndStaysOnTheLevel) {
    WriteChapter(3);
    Boot(2);
    ASSERT_NO_FATAL_FAILURE(ClearAndGoOn());
    // Kept to compare identity: a reload of the same level would give a board with the same name.
    const BoardBase* board = Board();
    // Press and release go in separate frames, so the key is seen down before it is seen up.
    Frame([](engine::InputState& in) { in.Key(engine::KeyCode::Escape, true); });
    Frame([](engine::InputState& in) { in.Key(engine::KeyCode::Escape, false); });
    // A full load's time is waited, so that a load started by mistake would show.
    Seconds(kLoadSeconds);
    EXPECT_FALSE(Panel()->IsOpened());
    EXPECT_EQ(Board(), board) << "no level was loaded";
    EXPECT_EQ(Levels().SelectedLevel(), 3);
    EXPECT_TRUE(backend.OpenedUrls().empty());
    EXPECT_TRUE(Play().IsCleared()) << "still the solved level, its clear button to hand";
}

// The same panel opens without a solve, under another comment. Next does not wrap here as it does
// from level 5 of 9, because level 3 is the chapter's last and not just the last one unlocked.
TEST_F(ChapterEndTest, AnUnsolvedLastLevelIsNotCalledTheChaptersEnd) {
    WriteChapter(3);
    Boot(2);  // level 3, the last, is open and unsolved
    ASSERT_EQ(Levels().SelectedLevel(), 3);
    Play().Navigator()->nextButton->OnPointerClick();
    Seconds(0.4);
    ASSERT_TRUE(Panel()->IsOpened());
    EXPECT_EQ(Panel()->Comment(), "Comment_LastLevel");
    EXPECT_FALSE(Play().IsAllowTouch()) << "the board waits under the panel";
    PressPanel("ReplayChapterButton");
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), 1);
    // Still 2: going on without a solve records nothing for level 3.
    EXPECT_EQ(Levels().SavedLevel(), 2);
}

// No selection is passed to the boot, so it follows from the progress: 7 saved opens level 8.
TEST_F(ChapterEndTest, FirstLevelOfARunIsTheOneAfterTheSaved) {
    WriteChapter(9);
    Boot(7);
    EXPECT_EQ(Levels().SelectedLevel(), 8);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_8");
}

// Solving level 5 with 8 saved must not lower the progress to 5, though the log line still names
// the level solved.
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
    // Added after the boot has loaded level 4, so only the step back is seen: one event, carrying
    // 3.
    Play().OnUpdateLevel.Add([&seen](int32_t level) { seen.push_back(level); });
    Play().DoPrevLevel();
    Seconds(kLoadSeconds);
    EXPECT_EQ(seen, std::vector<int32_t>{3});
}

}  // namespace
