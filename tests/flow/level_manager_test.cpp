// LevelManager: selected levels from the saved progress, the list routine, look-ups by level
// number, the level reader, saved levels that only grow, the hint count and the resets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/debug.h"
#include "flow/flow_fixture.h"
#include "support/three_chapters.h"
#include "util/save_data.h"

namespace {

using Tamsel::Save::SaveData;

// Drives LevelManager against chapter files and saved numbers that each test prepares first, since
// the lists are read and the selection is made while the managers start. The fixture gives the two
// chapters different sizes, 40 and 3, so a count or limit taken from the wrong chapter shows up.
// Tests that need other content overwrite these files, most of them before the start. Saved
// numbers go through SaveData, under one key per chapter.
class LevelManagerTest : public FlowFixture {
protected:
    void SetUp() override {
        WriteChapter(1, 40);
        WriteChapter(2, 3);
    }
};

// Saved numbers going in and the selection expected from them. A saved number is first held within
// 0 and the chapter's count, then one is added and the result is held to the count again. With 40
// levels, 39 selects 40, and 40 gives 41, which comes back to 40.
struct ResumeCase {
    int saved1, saved2;
    int selected1, selected2;
};

class LevelManagerResumeTest : public LevelManagerTest,
                               public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(LevelManagerResumeTest, SelectsTheLevelAfterTheSavedOneWithinTheCount) {
    const ResumeCase c = GetParam();
    // Stored before the managers start, because the selection is worked out during their start and
    // not when it is read.
    SaveData::SetInt("SAVED_LEVEL_CH1", c.saved1);
    SaveData::SetInt("SAVED_LEVEL_CH2", c.saved2);
    LevelManager& lm = StartManagers();
    EXPECT_EQ(lm.SelectedLevel_Ch1(), c.selected1);
    EXPECT_EQ(lm.SelectedLevel_Ch2(), c.selected2);
}

// The extreme values show why the saved number is limited before one is added: 2147483647 + 1
// would overflow an int, while 40 + 1 is simply cut back to 40. The smallest int is written as a
// subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Launches, LevelManagerResumeTest,
                         ::testing::Values(ResumeCase{0, 0, 1, 1},    // first launch
                                           ResumeCase{7, 1, 8, 2},    // mid-chapter
                                           ResumeCase{40, 3, 40, 3},  // all cleared: last level
                                           ResumeCase{39, 2, 40, 3},
                                           // Damaged stores: clamped, never locked.
                                           ResumeCase{2147483647, -5, 40, 1},
                                           ResumeCase{-2147483647 - 1, 1000, 1, 3}));

TEST_F(LevelManagerTest, StoredNumbersReadWithinTheirRange) {
    LevelManager& lm = StartManagers();
    const struct {
        int stored;
        int saved, hints;
    } cases[] = {{-5, 0, 0}, {2147483647, 40, 5}, {41, 40, 5}, {3, 3, 3}, {6, 6, 5}};
    // One stored number is tried under both keys, whose ranges differ: 6 stays 6 as a level of 40
    // but becomes 5 as a hint count. The managers are already running, so each getter has to read
    // the store again instead of keeping an earlier value.
    for (const auto& c : cases) {
        SaveData::SetInt("SAVED_LEVEL_CH1", c.stored);
        SaveData::SetInt(LevelManager::kHintCountKey, c.stored);
        EXPECT_EQ(lm.SavedLevel_Ch1(), c.saved) << c.stored;
        EXPECT_EQ(lm.HintCount(), c.hints) << c.stored;
    }
}

TEST_F(LevelManagerTest, ListRoutineTakesOneStepAFrame) {
    // The managers are only built here, and LevelManager alone is initialised, so that the frames
    // of its routine can be counted from its own start.
    BuildManagers();
    LevelManager* lm = LevelManager::Instance();
    SaveData::SetInt("SAVED_LEVEL_CH2", 3);
    lm->Initialize();
    // The chapter has 3 levels, so 4 is out of range until the routine ends. Code that uses the
    // selection before then must expect a number one past the last level.
    EXPECT_EQ(lm->SelectedLevel_Ch2(), 4) << "saved + 1 before the lists are read";
    EXPECT_TRUE(lm->Infos(1).empty());
    Frames(1);
    EXPECT_EQ(lm->LevelCount_Ch1(), 40) << "chapter 1 parsed on the second step";
    EXPECT_EQ(lm->LevelCount_Ch2(), 0);
    Frames(2);
    EXPECT_EQ(lm->LevelCount_Ch2(), 3);
    EXPECT_EQ(lm->SelectedLevel_Ch2(), 4) << "clamped only on the last step";
    Frames(1);
    EXPECT_EQ(lm->SelectedLevel_Ch2(), 3);
}

TEST_F(LevelManagerTest, AThirdChapterIsOneMoreRowOfTheTable) {
    WriteChapter(3, 5);
    SaveData::SetInt("SAVED_LEVEL_CH3", 2);
    BuildManagers();
    LevelManager* lm = LevelManager::Instance();
    // The table has to be replaced between building and initialising, because the list routine
    // walks it once it starts. The ten frames below leave room for the extra chapter; two chapters
    // take four.
    lm->chapters = kThreeChapters;
    Managers::Instance()->Initialize();
    Frames(10);
    EXPECT_EQ(lm->LevelCount_Ch1(), 40);
    EXPECT_EQ(lm->LevelCountOf(3), 5);
    EXPECT_EQ(lm->SelectedLevelOf(3), 3);

    // From here the members without a suffix must resolve to the third row: its count, its folder
    // and its save key. The last two checks show that the write reached neither of the other
    // chapters.
    GameManager::Instance()->SetSelectedGameType(kThirdChapterType);
    EXPECT_EQ(lm->LevelCount(), 5);
    const std::optional<LevelData> level = lm->GetLevelJsonData(kThirdChapterType, 4);
    ASSERT_TRUE(level.has_value()) << "read from the third chapter's folder";
    EXPECT_EQ(level->c, 3);
    EXPECT_EQ(level->l, 4);
    lm->SetSavedLevel(4);
    EXPECT_EQ(SaveData::GetInt("SAVED_LEVEL_CH3", 0), 4);
    EXPECT_EQ(lm->SavedLevel_Ch1(), 0);
    EXPECT_EQ(lm->SavedLevel_Ch2(), 0);
}

TEST_F(LevelManagerTest, InitializeLogsItsLineAfterGameManagers) {
    StartManagers();
    const auto log = engine::Debug::CapturedTexts();
    // Gives the first matching line, or the end of the log if there is none. Both lines must be
    // asserted present before they are compared: a missing LevelManager line would give the end,
    // which lies after everything and would let the order check pass.
    auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line); };
    ASSERT_NE(at("Initialize GameManager..."), log.end());
    ASSERT_NE(at("Initialize LevelManager..."), log.end());
    EXPECT_LT(at("Initialize GameManager..."), at("Initialize LevelManager..."));
}

TEST_F(LevelManagerTest, FindsALevelByItsNumberNotItsPosition) {
    // Replaces the fixture's list with one whose numbers and positions disagree. Level 1 sits at
    // index 1, so a look-up by level - 1 would return b.json. The unknown member "x" on that entry
    // must not spoil the read.
    WriteContent(
        "Levels/chapter_1.json",
        R"({"items":[{"l":2,"p":"b.json"},{"l":1,"p":"a.json","x":true},{"l":3,"p":"c.json"}]})");
    WriteContent("Levels/Chapter_1/a.json",
                 R"({"c":1,"l":1,"sl":)" + std::string(kPlayableSlots) + "}");
    LevelManager& lm = StartManagers();
    ASSERT_EQ(lm.LevelCount_Ch1(), 3);
    EXPECT_EQ(lm.Infos(1)[0].l, 2) << "kept in file order";
    auto entry = lm.GetLevelListData(GameType::Bridge, 1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->p, "a.json");
    auto level = lm.GetLevelJsonData(GameType::Bridge, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->l, 1);
}

TEST_F(LevelManagerTest, MissingEntryLogsTheChapterNameAndTheNumber) {
    LevelManager& lm = StartManagers();
    struct Case {
        GameType type;
        int level;
        const char* line;
    };
    // The numbers lie just outside each chapter: 0 and 41 around 1 to 40, and 4 after the last of
    // 3. The line names the chapter by its game type, not by its number.
    for (const Case& c :
         std::vector<Case>{{GameType::Bridge, 0, "Could not found Bridge's 0 data."},
                           {GameType::Bridge, 41, "Could not found Bridge's 41 data."},
                           {GameType::Tangram, 4, "Could not found Tangram's 4 data."}}) {
        engine::Debug::ClearCaptured();
        EXPECT_FALSE(lm.GetLevelListData(c.type, c.level));
        EXPECT_FALSE(lm.GetLevelJsonData(c.type, c.level));
        EXPECT_TRUE(engine::Debug::Contains(c.line)) << c.line;
    }
    // A game type with no row in the two-chapter table must give no entry, not fall back to one of
    // the chapters.
    EXPECT_FALSE(lm.GetLevelListData(static_cast<GameType>(2), 1)) << "neither chapter";
}

TEST_F(LevelManagerTest, ReadsEachChapterFromItsOwnFolder) {
    LevelManager& lm = StartManagers();
    // The selected type is set to the opposite of the one asked for, both here and below. A reader
    // that took its folder from the selection would return the other chapter's level, which the
    // "c" member gives away.
    GameManager::Instance()->SetSelectedGameType(GameType::Bridge);
    auto ch2 = lm.GetLevelJsonData(GameType::Tangram, 2);
    ASSERT_TRUE(ch2);
    EXPECT_EQ(ch2->c, 2) << "chapter 2's list entry reads chapter 2's file";
    GameManager::Instance()->SetSelectedGameType(GameType::Tangram);
    auto ch1 = lm.GetLevelJsonData(GameType::Bridge, 2);
    ASSERT_TRUE(ch1);
    EXPECT_EQ(ch1->c, 1);
}

TEST_F(LevelManagerTest, ABrokenOrMissingLevelFileYieldsNone) {
    // Three kinds of failure, one per file: level 2 is valid JSON with text where an integer
    // belongs, level 3 is not JSON, and level 4 does not exist.
    WriteContent("Levels/Chapter_1/level_2.json", R"({"sl":[{"t":"ten"}]})");
    WriteContent("Levels/Chapter_1/level_3.json", "{not json");
    std::filesystem::remove(contentDir.Path() / "Levels/Chapter_1/level_4.json");
    LevelManager& lm = StartManagers();
    engine::Debug::ClearCaptured();

    EXPECT_FALSE(lm.GetLevelJsonData(GameType::Bridge, 2));
    EXPECT_TRUE(engine::Debug::Contains(
        "LevelManager:: Could not read level file \"Levels/Chapter_1/level_2.json\": "));
    EXPECT_TRUE(engine::Debug::Contains("not an integer"));

    EXPECT_FALSE(lm.GetLevelJsonData(GameType::Bridge, 3));
    EXPECT_TRUE(engine::Debug::Contains("\"Levels/Chapter_1/level_3.json\": not valid JSON"));

    // The two failures above have already logged "Could not read level file", so the log must be
    // emptied before checking that a missing file does not add that line.
    engine::Debug::ClearCaptured();
    EXPECT_FALSE(lm.GetLevelJsonData(GameType::Bridge, 4));
    EXPECT_FALSE(engine::Debug::Contains("Could not read level file"))
        << "a missing file is the resource loader's to report";
    EXPECT_TRUE(lm.GetLevelJsonData(GameType::Bridge, 5)) << "the others still read";
}

TEST_F(LevelManagerTest, ALevelThatBreaksTheRulesYieldsNoneWithItsFault) {
    struct Case {
        const char* slots;
        const char* fault;
    };
    // These slots all parse, so it is the rules that must refuse them. The large numbers also test
    // the arithmetic: in the first case the distance from y -2147483647 to y 1 is 2147483648, one
    // more than an int can hold.
    const std::vector<Case> cases = {
        {R"([{"t":10,"g":0,"x":2147483647,"y":-2147483647},{"t":20,"g":1,"x":0,"y":1}])",
         "outside the grid"},
        {R"([{"t":10,"g":0,"x":0,"y":0},{"t":999,"g":1,"x":0,"y":1}])", "unknown kind"},
        {R"([{"t":10,"g":0,"x":0,"y":0},{"t":20,"g":2147483647,"x":0,"y":1}])",
         "movable kind with group"},
        {R"([{"t":10,"g":0,"x":0,"y":0},{"t":12,"g":0,"x":1,"y":0}])", "nothing to play"},
    };
    LevelManager& lm = StartManagers();
    for (const Case& c : cases) {
        // The same file is rewritten each round while the managers keep running, so the expected
        // fault only appears if the level is read from disk at every request.
        WriteContent("Levels/Chapter_1/level_2.json",
                     std::string(R"({"c":1,"l":2,"sl":)") + c.slots + "}");
        engine::Debug::ClearCaptured();
        EXPECT_FALSE(lm.GetLevelJsonData(GameType::Bridge, 2)) << c.fault;
        EXPECT_TRUE(engine::Debug::Contains(
            "LevelManager:: Level file \"Levels/Chapter_1/level_2.json\" cannot be played: "));
        EXPECT_TRUE(engine::Debug::Contains(c.fault)) << c.fault;
        EXPECT_TRUE(lm.GetLevelJsonData(GameType::Bridge, 3)) << "the others still read";
    }
}

TEST_F(LevelManagerTest, AMalformedListGivesAnEmptyChapterAndALogLine) {
    // One bad entry discards the whole list instead of being skipped, but only for its own
    // chapter. Every level of that chapter then counts as not found.
    WriteContent("Levels/chapter_2.json", R"({"items":[{"l":"one","p":"a.json"}]})");
    LevelManager& lm = StartManagers();
    EXPECT_EQ(lm.LevelCount_Ch1(), 40);
    EXPECT_EQ(lm.LevelCount_Ch2(), 0);
    EXPECT_TRUE(engine::Debug::Contains("JSONHelper:: Could not read items: \"l\" is not"));
    EXPECT_FALSE(lm.GetLevelJsonData(GameType::Tangram, 1));
}

TEST_F(LevelManagerTest, SavedLevelOnlyGrows) {
    LevelManager& lm = StartManagers();
    lm.SetSavedLevel_Ch1(12);
    // A lower number is ignored without complaint, so replaying level 3 after clearing 12 loses no
    // progress.
    lm.SetSavedLevel_Ch1(3);
    EXPECT_EQ(lm.SavedLevel_Ch1(), 12);
    lm.SetSavedLevel_Ch1(12);
    EXPECT_EQ(lm.SavedLevel_Ch1(), 12);
    lm.SetSavedLevel_Ch1(13);
    EXPECT_EQ(lm.SavedLevel_Ch1(), 13);
    EXPECT_EQ(lm.SavedLevel_Ch2(), 0) << "chapters are apart";
    // Reopening the prefs shows that the setter itself stored the number, with no separate save
    // call by the test.
    ReopenPrefs();
    EXPECT_EQ(lm.SavedLevel_Ch1(), 13) << "flushed at once";
}

TEST_F(LevelManagerTest, UnsuffixedMembersFollowTheSelectedChapter) {
    LevelManager& lm = StartManagers();
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->SelectedGameType(), GameType::Bridge) << "Bridge until a start button";
    // Bridge is still selected, so 5 and 6 land in chapter 1. After the switch, 2 and 3 land in
    // chapter 2, and the suffixed getters further down confirm that neither pair replaced the
    // other.
    lm.SetSavedLevel(5);
    lm.SetSelectedLevel(6);
    EXPECT_EQ(lm.LevelCount(), 40);
    gm->SetSelectedGameType(GameType::Tangram);
    lm.SetSavedLevel(2);
    lm.SetSelectedLevel(3);
    EXPECT_EQ(lm.LevelCount(), 3);
    // Selected level 3 of 3 is the last one, while chapter 1's selection, 6 of 40, is not.
    EXPECT_TRUE(lm.IsLastLevel());
    EXPECT_FALSE(lm.IsLastLevel_Ch1());
    EXPECT_EQ(lm.SavedLevel(), 2);
    EXPECT_EQ(lm.SelectedLevel(), 3);
    EXPECT_EQ(lm.SavedLevel_Ch1(), 5);
    EXPECT_EQ(lm.SelectedLevel_Ch1(), 6);
    // Clears the selected chapter only. The saved level drops from 2 to 0, so a reset has to get
    // round the rule that SetSavedLevel never lowers it.
    lm.ResetProcess();
    EXPECT_EQ(lm.SavedLevel_Ch2(), 0);
    EXPECT_EQ(lm.SavedLevel_Ch1(), 5);
    EXPECT_EQ(lm.SelectedLevel_Ch2(), 3) << "a reset leaves the selection";
    lm.ResetProgress_Ch1();
    ReopenPrefs();
    EXPECT_EQ(lm.SavedLevel_Ch1(), 0);
}

TEST_F(LevelManagerTest, HintCountDefaultsToFiveAndRaisesOnEverySet) {
    LevelManager& lm = StartManagers();
    EXPECT_EQ(lm.HintCount(), GameManager::DefaultHintCount);
    std::vector<int> raised;
    const auto token = lm.OnUpdateHint.Add([&](int v) { raised.push_back(v); });
    lm.SetHintCount(4);
    // Setting the same value again must still raise the event, so listeners cannot take a call to
    // mean that the number changed.
    lm.SetHintCount(4);
    // The setter stores and announces the raw number; the limits of 0 and 5 apply when HintCount
    // reads it back.
    lm.SetHintCount(-1);  // no bounds here
    EXPECT_EQ(raised, (std::vector<int>{4, 4, -1}));
    lm.OnUpdateHint.Remove(token);
    lm.SetHintCount(4);
    EXPECT_EQ(raised.size(), 3u);
    ReopenPrefs();
    EXPECT_EQ(lm.HintCount(), 4);
    // The hint count is kept under this key, whatever the key's wording suggests. Renaming it
    // would make existing players' hint counts fall back to the default of five.
    EXPECT_EQ(SaveData::GetInt("OPTION_AUDIO_PITCH", 0), 4);
}

}  // namespace
