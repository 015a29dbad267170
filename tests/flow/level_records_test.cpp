// Level records through the level manager and the prefs store: old saves, solves that keep the
// best across a relaunch, damaged or later values that cost nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/debug.h"
#include "flow/flow_fixture.h"
#include "util/save_data.h"

namespace {

using Tamsel::Save::SaveData;

class LevelRecordsTest : public FlowFixture {
protected:
    // Only the content is written here. Each test first stores the save it needs and then calls
    // StartManagers, so the managers start on that save.
    void SetUp() override {
        WriteChapter(1, 40);
        WriteChapter(2, 3);
    }
    // Counts only lines that hold both "LevelRecords" and the key, so messages from other parts do
    // not disturb the count.
    static int WarningsAbout(const std::string& key) {
        // Kept in a variable so that begin and end belong to the same list.
        const auto log = engine::Debug::CapturedTexts();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("LevelRecords") != std::string::npos && l.find(key) != std::string::npos;
        }));
    }
};

TEST_F(LevelRecordsTest, AnOldSaveShowsItsLevelsSolvedHintUnknown) {
    // An old save has this number and no record string. With 37 stored, levels 1 to 37 are solved,
    // 38 is open and 39 is locked.
    SaveData::SetInt("SAVED_LEVEL_CH1", 37);
    LevelManager& lm = StartManagers();
    EXPECT_EQ(lm.SolvedCountOf(1), 37);
    EXPECT_EQ(lm.MarkOf(1, 1), LevelMark::Solved);
    EXPECT_EQ(lm.MarkOf(1, 37), LevelMark::Solved);
    EXPECT_EQ(lm.MarkOf(1, 38), LevelMark::Open);
    EXPECT_EQ(lm.MarkOf(1, 39), LevelMark::Locked);
    // Zero stands for "no move count known", which is all an old save can give.
    EXPECT_EQ(lm.FewestMovesOf(1, 5), 0);
    EXPECT_EQ(lm.SolvedCountOf(2), 0);
    std::vector<LevelMark> marks;
    lm.MarksOf(2, &marks);
    EXPECT_EQ(marks,
              (std::vector<LevelMark>{LevelMark::Open, LevelMark::Locked, LevelMark::Locked}));
}

TEST_F(LevelRecordsTest, SolvesKeepTheBestAndSurviveARelaunch) {
    LevelManager* lm = &StartManagers();
    // The saved level, which opens the next one, is set apart from the record. Chapter 2 below
    // gets a record only, so its level 2 stays locked.
    lm->SetSavedLevelOf(1, 1);
    lm->RecordSolve(1, 1, true, 14);
    EXPECT_EQ(lm->MarkOf(1, 1), LevelMark::Solved);
    // Hint use and moves are kept as separate bests. The solves (hint, 14), (no hint, 20) and
    // (hint, 9) end as solved without a hint in 9 moves, though no single solve did both.
    lm->RecordSolve(1, 1, false, 20);
    lm->RecordSolve(1, 1, true, 9);
    lm->SetSavedLevelOf(1, 2);
    lm->RecordSolve(1, 2, true, 6);
    lm->RecordSolve(2, 1, false, 3);

    ReopenPrefs();
    EXPECT_EQ(lm->MarkOf(1, 1), LevelMark::SolvedWithoutHint);
    EXPECT_EQ(lm->FewestMovesOf(1, 1), 9);
    EXPECT_EQ(lm->MarkOf(1, 2), LevelMark::Solved);
    EXPECT_EQ(lm->FewestMovesOf(1, 2), 6);
    EXPECT_EQ(lm->MarkOf(1, 3), LevelMark::Open);
    EXPECT_EQ(lm->SolvedCountOf(1), 2);
    EXPECT_EQ(lm->MarkOf(2, 1), LevelMark::SolvedWithoutHint) << "each chapter its own records";
    EXPECT_EQ(lm->MarkOf(2, 2), LevelMark::Locked) << "a record opens nothing";
    EXPECT_EQ(lm->FewestMovesOf(2, 1), 3);
    // After the format number comes one entry per level, split by commas: "c" for solved without a
    // hint, "s" for solved with one, then the fewest moves.
    EXPECT_EQ(SaveData::GetString("LEVEL_RECORDS_CH1", ""), "1;c9,s6");
    EXPECT_EQ(SaveData::GetInt("SAVED_LEVEL_CH1", 0), 2);

    lm->ResetProgressOf(1);
    EXPECT_EQ(lm->SolvedCountOf(1), 0);
    EXPECT_EQ(lm->MarkOf(1, 1), LevelMark::Open);
    EXPECT_EQ(lm->FewestMovesOf(2, 1), 3);
}

TEST_F(LevelRecordsTest, AGarbledValueIsLoggedOnceAndCostsNoProgress) {
    SaveData::SetInt("SAVED_LEVEL_CH1", 4);
    // The first entry would read as 3 moves, the second is damaged. The value is refused as a
    // whole, so level 1 reports 0 moves and its solved mark comes from the saved level.
    SaveData::SetString("LEVEL_RECORDS_CH1", "1;s3,?!");
    LevelManager& lm = StartManagers();
    // Cleared after the start, so the single warning counted below comes from the look-ups.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(lm.SolvedCountOf(1), 4);
    EXPECT_EQ(lm.MarkOf(1, 2), LevelMark::Solved);
    EXPECT_EQ(lm.MarkOf(1, 5), LevelMark::Open);
    EXPECT_EQ(lm.FewestMovesOf(1, 1), 0) << "nothing half-read";
    EXPECT_EQ(WarningsAbout("LEVEL_RECORDS_CH1"), 1);

    // Level 5 is the fifth entry, so four empty ones come before it: "1;,,,,c8". The unreadable
    // "s3" is not carried over.
    lm.RecordSolve(1, 5, false, 8);
    EXPECT_EQ(SaveData::GetString("LEVEL_RECORDS_CH1", ""), "1;,,,,c8") << "damage is replaced";
    EXPECT_EQ(lm.MarkOf(1, 5), LevelMark::SolvedWithoutHint);
    EXPECT_EQ(SaveData::GetInt("SAVED_LEVEL_CH1", 0), 4);
    EXPECT_EQ(WarningsAbout("LEVEL_RECORDS_CH1"), 1);
}

TEST_F(LevelRecordsTest, ALaterBuildsValueIsKeptAsItIs) {
    SaveData::SetInt("SAVED_LEVEL_CH1", 2);
    // The leading 2 marks a format later than the 1 this build writes.
    SaveData::SetString("LEVEL_RECORDS_CH1", "2;future");
    LevelManager& lm = StartManagers();
    lm.RecordSolve(1, 3, false, 5);
    // The reset keeps the later record string but still clears the saved level: level 1, solved
    // under a saved level of 2, is open again.
    lm.ResetProgressOf(1);
    EXPECT_EQ(SaveData::GetString("LEVEL_RECORDS_CH1", ""), "2;future");
    EXPECT_EQ(lm.MarkOf(1, 1), LevelMark::Open);
}

TEST_F(LevelRecordsTest, ALevelOutsideAnyChapterKeepsNoRecord) {
    LevelManager& lm = StartManagers();
    // Just below the first level, a negative number and one past the highest; none may create or
    // lengthen the stored string.
    for (const int level : {0, -3, level_records::kMaxLevels + 1}) {
        lm.RecordSolve(1, level, false, 5);
    }
    // The fixture writes no list for chapter 9, so it has no levels to record.
    lm.RecordSolve(9, 1, false, 5);
    EXPECT_EQ(SaveData::GetString("LEVEL_RECORDS_CH1", ""), "");
    EXPECT_EQ(lm.SolvedCountOf(9), 0);
}

}  // namespace
