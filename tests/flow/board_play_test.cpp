// The made boards' records in the prefs store: a solve keeps a damaged value from spoiling the
// next ones, never writes over a later build's value, and a day after the clock's today is
// neither chosen nor recorded.
#include <gtest/gtest.h>

#include <string>

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/utc_clock.h"
#include "flow/board_play.h"
#include "flow/flow_fixture.h"
#include "util/save_data.h"

namespace {

using Tamsel::Save::SaveData;

const int64_t kToday = DayNumber({2027, 1, 4});

class BoardPlayTest : public FlowFixture {
protected:
    // Setting the clock comes first, so the component is built under the fixed day.
    BoardPlayTest() {
        // The 3600 puts the clock one hour into kToday, so dividing its seconds by kSecondsPerDay
        // gives kToday.
        engine::UtcClock::Set(kToday * engine::UtcClock::kSecondsPerDay + 3600);
        engine.BeginBuild();
        play = engine::GameObject::Create("BoardPlay")->AddComponent<BoardPlay>();
        engine.EndBuild();
    }
    // The clock setting is static and outlives the fixture, so it is cleared for the tests that
    // follow.
    ~BoardPlayTest() override { engine::UtcClock::Set(std::nullopt); }

    BoardPlay* play = nullptr;
};

TEST_F(BoardPlayTest, StoredValuesThatDoNotReadAreLoggedAndLaterBuildsKept) {
    const std::string today = std::to_string(kToday);
    // Each row gives the value stored before the solve, the exact value after it and a piece of
    // the expected log line. Solving a day already listed leaves "1;" plus the day unchanged, with
    // no second entry, while an endless "1;42;6" becomes "1;42;7".
    const struct {
        const char* key;
        std::string stored;
        BoardPlay::Source source;
        std::string afterSolve;
        const char* logged;
    } cases[] = {
        {BoardPlay::kDailyKey, "1;x", BoardPlay::Source::Daily, "1;" + today, "cannot be read"},
        {BoardPlay::kDailyKey, "7;1,2", BoardPlay::Source::Daily, "7;1,2", "newer version"},
        {BoardPlay::kDailyKey, "1;" + today, BoardPlay::Source::Daily, "1;" + today, nullptr},
        {BoardPlay::kEndlessKey, "1;42;6", BoardPlay::Source::Endless, "1;42;7", nullptr},
        {BoardPlay::kEndlessKey, "3;42;6", BoardPlay::Source::Endless, "3;42;6", "newer version"},
    };
    for (const auto& c : cases) {
        engine::Debug::ClearCaptured();
        SaveData::SetString(c.key, c.stored);
        if (c.source == BoardPlay::Source::Daily) {
            ASSERT_TRUE(play->ChooseDaily(kToday));
        } else {
            play->ChooseEndless();
        }
        play->RecordSolve();
        EXPECT_EQ(SaveData::GetString(c.key, ""), c.afterSolve) << c.stored;
        // Only the first line since the clear is looked at, so the expected message has to come
        // before any other. A row with nullptr makes no claim about the log.
        const std::string log =
            engine::Debug::CapturedTexts().empty() ? "" : engine::Debug::CapturedTexts().front();
        if (c.logged != nullptr) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.stored << ": " << log;
        }
        engine::PlayerPrefs::DeleteKey(c.key);
    }
}

TEST_F(BoardPlayTest, ADayAfterTodayIsNeitherChosenNorRecorded) {
    ASSERT_TRUE(play->ChooseDaily(kToday));
    EXPECT_FALSE(play->ChooseDaily(kToday + 1));
    EXPECT_EQ(play->ChosenDay(), kToday) << "the refused day leaves the choice as it was";
    // The clock moves back under a chosen day: its solve is not recorded.
    engine::UtcClock::Set((kToday - 1) * engine::UtcClock::kSecondsPerDay);
    // The chosen day is still kToday, now one ahead of the clock, so the day has to be checked
    // again at the solve and not just when it is chosen.
    play->RecordSolve();
    EXPECT_TRUE(play->SolvedDays().empty());
    EXPECT_FALSE(play->MoveDay(1)) << "no day past the clock's today";
    // One step back from kToday lands on the clock's new today, the latest day that may be chosen.
    EXPECT_TRUE(play->MoveDay(-1));
    EXPECT_EQ(play->ChosenDay(), kToday - 1);
}

}  // namespace
