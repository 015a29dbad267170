// The clear sequence in time: at the solve the gate closes, progress is saved and the widgets
// leave; the zoom ends near 2 s with the share, option and navigator widgets back, the share
// control switched on and the burst playing; the clear button follows 2 s later and leads on.
#include <gtest/gtest.h>

#include "engine/particle_system.h"
#include "flow/level_navigator.h"
#include "play/play_fixture.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/share_button.h"

namespace {

// Each reader fetches its widget through Play() on every call, so a test can ask again after a
// level change without holding a pointer from the level before.
class ClearSequenceTest : public PlayFixture {
protected:
    // Sharing is switched on the object around the button, so the parent's own flag is read. The
    // clear button is switched on its own object.
    bool ShareOn() const { return Play().GetShareButton()->gameObject().parent()->activeSelf(); }
    bool ClearShown() const { return Play().GetClearButton()->gameObject().activeSelf(); }
    float OptionY() const {
        return Play().GetOptionButton()->rectTransform()->anchoredPosition().y;
    }
    engine::ParticleSystem* Particle() const {
        return engine::FindObjectOfType<engine::ParticleSystem>();
    }
    // Takes the whole list of clips started so far and looks for one name in it, so ask for one
    // clip per stretch of time.
    bool Started(const std::string& clip) {
        const std::vector<std::string> s = engine.Audio().TakeStarted();
        return std::find(s.begin(), s.end(), clip) != s.end();
    }
};

// The waits add up, so changing one shifts every check after it. They sit 0.1 s to either side of
// each event: 1.9 and 2.1 around the zoom's end, 3.9 and 4.1 around the clear button.
TEST_F(ClearSequenceTest, RunsOnItsTimeline) {
    WriteChapter(3);
    Boot();
    ASSERT_FALSE(Play().IsCleared());
    EXPECT_FALSE(ShareOn()) << "sharing is offered only after a solve";
    EXPECT_FLOAT_EQ(OptionY(), 0) << "the option button is shown in play";
    // Sounds and haptics left from the boot are dropped here, so that a match further down can
    // only come from the solve.
    engine.Audio().TakeStarted();
    HapticManager::Instance()->ClearRecorded();

    Solve();
    // t = 0.
    EXPECT_TRUE(Play().IsCleared());
    EXPECT_TRUE(engine::Debug::Contains("1 level has cleared!"));
    EXPECT_EQ(Levels().SavedLevel(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelManager::kSavedLevelCh1Key), 1);
    EXPECT_FALSE(Play().IsAllowTouch());
    const std::vector<HapticType> haptics = HapticManager::Instance()->Recorded();
    EXPECT_NE(std::find(haptics.begin(), haptics.end(), HapticType::CLEAR), haptics.end());
    // Cleared again so that the MATCH found at the celebration is known to have come after the
    // solve.
    HapticManager::Instance()->ClearRecorded();

    Seconds(0.5);
    EXPECT_TRUE(Started("Clear")) << "the clear sound follows 0.2 s later";
    EXPECT_LT(OptionY(), 0) << "the widgets leave at the solve";
    EXPECT_FALSE(Play().GetHintButton()->gameObject().parent()->activeSelf())
        << "a solved level takes the hint control away";

    Seconds(1.4);  // t = 1.9: still zooming
    EXPECT_FALSE(ShareOn());
    EXPECT_FALSE(Particle()->IsPlaying());

    Seconds(0.2);  // t = 2.1: the celebration
    EXPECT_TRUE(ShareOn());
    EXPECT_TRUE(Particle()->IsPlaying());
    EXPECT_TRUE(Started("Fireworks"));
    const std::vector<HapticType> match = HapticManager::Instance()->Recorded();
    EXPECT_NE(std::find(match.begin(), match.end(), HapticType::MATCH), match.end());
    EXPECT_FALSE(ClearShown());
    // The widgets need time to travel back, so their resting place of exactly 0 is checked at t =
    // 2.5, not at 2.1.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(OptionY(), 0) << "option button back";
    EXPECT_FLOAT_EQ(Play().Navigator()->rectTransform()->anchoredPosition().y, 0);

    Seconds(1.4);  // t = 3.9
    EXPECT_FALSE(ClearShown());
    Seconds(0.2);  // t = 4.1
    ASSERT_TRUE(ClearShown());

    Play().GetClearButton()->OnPointerClick();
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), 2);
    EXPECT_EQ(Board()->gameObject().name(), "Board_1_2");
    EXPECT_FALSE(Play().IsCleared());
    EXPECT_FALSE(ClearShown());
    EXPECT_FALSE(ShareOn()) << "the next level switches sharing off again";
    EXPECT_TRUE(Play().GetHintButton()->gameObject().parent()->activeSelf());
}

TEST_F(ClearSequenceTest, ClearButtonDoesNothingWhileTheLevelIsInPlay) {
    WriteChapter(3);
    Boot();
    // The button is hidden in play, so the test switches it on by hand before the click.
    Play().GetClearButton()->gameObject().SetActive(true);
    Play().GetClearButton()->OnPointerClick();
    Seconds(kLoadSeconds);
    EXPECT_EQ(Levels().SelectedLevel(), 1);
}

TEST_F(ClearSequenceTest, LeavingDuringTheCelebrationKeepsTheClearButtonOffTheNextLevel) {
    WriteChapter(3);
    Boot();
    Solve();
    // t = 2.5 lies between the celebration and the clear button due near 4 s, so that button is
    // still pending when the level changes.
    Seconds(2.5);  // the navigator is back
    // With level 1 solved, levels 1 and 2 are open, so previous from level 1 wraps to level 2.
    Play().DoPrevLevel();
    Seconds(kLoadSeconds + 2.0);
    EXPECT_FALSE(Play().IsCleared());
    EXPECT_FALSE(ClearShown()) << "the solved level's pending clear button was dropped";
}

TEST_F(ClearSequenceTest, NextBoardIsFramedAfreshWhenTheZoomIsCutShort) {
    WriteChapter(3);
    Boot();
    // Taken before the solve, while the zoom has not yet touched the camera.
    const float framed = engine::Camera::main()->orthographicSize;
    Solve();
    Seconds(0.5);  // mid-zoom
    Play().DoNextLevel();
    // The extra 2 s run past the moment the cut zoom would have ended, so a celebration that still
    // came would be caught.
    Seconds(kLoadSeconds + 2.0);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, framed);
    EXPECT_FALSE(ShareOn()) << "the cut zoom never celebrated";
}

}  // namespace
