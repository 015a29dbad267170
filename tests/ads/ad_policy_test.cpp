// The game's ad policy: the between-levels count and interstitial, the music around
// full-screen ads, the hint reward, the not-ready message and the options banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "options/options_fixture.h"
#include "platform/ads/ad_card.h"
#include "platform/localization/localization.h"
#include "services/admob/banner.h"
#include "ui/windows/message_window.h"

namespace {

// Runs the policy against the simulated network with music already playing. Derived fixtures
// override Settings or Network to change the set-up; that works because SetUp runs after
// construction, when virtual calls reach the derived class.
class AdPolicyTest : public AdsFixtureOn<OptionsFixture> {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        StartAds(Settings(), Network());
        audio->PlayMusic();
        // Comes last, so the line counts in the tests do not include what the set-up logged.
        engine::Debug::ClearCaptured();
    }
    virtual AdMobSettings Settings() const { return Placements(); }
    virtual ads::NetworkConfig Network() const { return {}; }

    bool MusicPaused() const { return Music()->isPaused(); }
    bool MusicPlaying() const { return Music()->isPlaying(); }
    // The shown message box's title and comment keys' texts, or empty.
    std::pair<std::string, std::string> Message() const {
        // A closed box gives two empty strings, so a comparison with an expected text fails
        // cleanly instead of reading a null window.
        const MessageWindow* w = messages->IsOpened() ? messages->CurrentWindow() : nullptr;
        return w ? std::make_pair(w->TitleText(), w->CommentText()) : std::make_pair("", "");
    }
    // Waits out the time in which the card refuses to close, closes it as the player would, then
    // runs three frames for the close to reach the policy. It needs an ad on screen.
    void CloseShownAd() {
        ads::AdCard* card = network->ShowingCard();
        ASSERT_NE(card, nullptr);
        Seconds(network->Config().adDuration + 0.1);
        ASSERT_TRUE(card->TryClose());
        Frames(3);
    }
};

// --- Between levels --------------------------------------------------------------------------

struct EndGameCase {
    const char* what;
    int32_t startCount;
    std::vector<int32_t> levels;
    // Decides whether a used ad can be replaced in time: 0.1 s is too short for that, 12 s is
    // enough.
    double secondsBetween;  // game time between two finished levels
    int32_t count;          // the counter afterwards
    size_t shows;           // interstitials shown
};

class EndGameAdsTest : public AdPolicyTest, public ::testing::WithParamInterface<EndGameCase> {};

// From 0, levels 11 to 14 take the counter through 1, 2, 3, 4. Counts 2 and 4 ask for an ad, but
// at 0.1 s apart the second request finds none ready, so one is shown and the count still moves
// on.
TEST_P(EndGameAdsTest, CountsLevelsAboveTenAndShowsOnEveryEvenCount) {
    const EndGameCase& c = GetParam();
    int32_t count = c.startCount;
    for (const int32_t level : c.levels) {
        // The policy advances count through a reference, so the same variable carries over from
        // level to level.
        policy->ShowEndGameAds(level, count);
        Seconds(c.secondsBetween);
    }
    Frames(2);
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(LineCount("Vrel:: Interstitial Ad Show: Default"), c.shows) << c.what;
}

// The 12 s case gets three shows although nothing here closes an ad, so it depends on the ad
// closing by itself between levels. In the wrap case 2147483647 goes to -2147483648, which is even
// and shows the ad, then to -2147483647, which is odd and does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndGameAdsTest,
    ::testing::Values(
        EndGameCase{"levels 1 to 10 never count", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.1, 0, 0},
        EndGameCase{"the first eligible level of a run shows nothing", 0, {11}, 0.1, 1, 0},
        EndGameCase{"the second one asks for the interstitial", 0, {11, 12}, 0.1, 2, 1},
        // Chapter 2's level 15 after chapter 1's level 30: one counter for both.
        EndGameCase{"levels of both chapters advance one counter", 0, {30, 15}, 0.1, 2, 1},
        EndGameCase{
            "an even count without a loaded ad uses up its turn", 0, {11, 12, 13, 14}, 0.1, 4, 1},
        EndGameCase{
            "with time to reload, every second level shows", 0, {11, 12, 13, 14, 15, 16}, 12, 6, 3},
        EndGameCase{"the counter wraps instead of overflowing",
                    2147483647,
                    {11, 12},
                    0.1,
                    -2147483647,
                    1}));

// --- Music -------------------------------------------------------------------------------------

TEST_F(AdPolicyTest, AnInterstitialPausesTheMusicUntilItCloses) {
    // The music must stop at the request itself, before the card is up; that is why the check
    // comes ahead of the frames.
    policy->ShowInterstitialAd("Default");
    EXPECT_TRUE(MusicPaused());
    Frames(2);
    ASSERT_NE(network->ShowingCard(), nullptr);
    CloseShownAd();
    EXPECT_TRUE(MusicPlaying());
}

// Reward and close both resume the music. The two are first called by hand while the card is still
// up, then the real close follows, so music that is already playing gets resumed again and has to
// keep playing.
TEST_F(AdPolicyTest, ARewardedVideoResumesOnTheRewardAndAgainHarmlesslyOnTheClose) {
    policy->ShowRewardAd("Charge_Hint");
    EXPECT_TRUE(MusicPaused());
    policy->RewardEarned("Charge_Hint", 1);
    EXPECT_TRUE(MusicPlaying());
    Seconds(0.5);
    const int64_t frame = engine.frameCount();
    policy->OnClosed("Charge_Hint");
    EXPECT_TRUE(MusicPlaying());
    // An unchanged frame count shows that handling the close ran no engine frames of its own.
    EXPECT_EQ(engine.frameCount(), frame);
    CloseShownAd();
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(AdPolicyTest, ResumingLeavesMusicThatIsSwitchedOffSilent) {
    policy->ShowInterstitialAd("Default");
    options->Show();  // not reachable under the ad; the option is what matters
    // Switched off while the ad holds the music paused, so the resume on closing has to respect
    // the option and not simply restore the earlier state.
    OptionManager::Instance()->SetEnableMusic(false);
    CloseShownAd();
    EXPECT_FALSE(MusicPlaying());
}

// With no ad there is no close to resume the music later, so the policy must not pause it at all.
// Unlike a missing rewarded video, this brings up no message.
TEST_F(AdPolicyTest, AnInterstitialThatCannotBeShownIsSkippedSilently) {
    policy->ShowInterstitialAd("Nope");
    EXPECT_FALSE(MusicPaused());
    EXPECT_FALSE(messages->IsOpened());
}

// --- Rewarded video ------------------------------------------------------------------------------

struct RewardNameCase {
    const char* name;
    int recharges;
};

// The name must match exactly: another case or a trailing space earns no recharge.
class RewardNameTest : public AdPolicyTest, public ::testing::WithParamInterface<RewardNameCase> {};

TEST_P(RewardNameTest, OnlyTheHintRewardRecharges) {
    int recharges = 0;
    policy->OnChargeHintEarned.Add([&] { ++recharges; });
    // Paused first, so that playing music at the end proves the reward resumed it.
    audio->PauseMusic();
    // An amount of 3 still raises the event once; the amount does not multiply the recharge.
    policy->RewardEarned(GetParam().name, 3);
    EXPECT_EQ(recharges, GetParam().recharges) << GetParam().name;
    EXPECT_TRUE(MusicPlaying()) << "every reward resumes the music";
}

INSTANTIATE_TEST_SUITE_P(Names, RewardNameTest,
                         ::testing::Values(RewardNameCase{"Charge_Hint", 1},
                                           RewardNameCase{"charge_hint", 0},
                                           RewardNameCase{"Charge_Hint ", 0},
                                           RewardNameCase{"Default", 0}));

// Follows one video from the show to the message on the play screen, which has to be entered first
// so that it is there to receive the reward.
TEST_F(AdPolicyTest, TheWatchedVideoReachesThePlayScreen) {
    EnterPlay();
    policy->ShowRewardAd("Charge_Hint");
    Frames(2);
    EXPECT_EQ(LineCount("Vrel:: Reward Video Ad Show: Charge_Hint"), 1u);
    CloseShownAd();
    // The load timer may fetch the next video meanwhile; the shown one's lines, in order:
    std::vector<std::string> shown = Lines("Vrel:: Reward Video Ad ");
    // Loaded lines depend on the timer and could fall anywhere, so they are dropped. What remains
    // must match in full and in order, with the reward ahead of the close.
    std::erase_if(shown, [](const std::string& l) { return l.find(" Loaded: ") != l.npos; });
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Vrel:: Reward Video Ad Show: Charge_Hint",
                                        "Vrel:: Reward Video Ad Impression Recorded: Charge_Hint",
                                        "Vrel:: Reward Video Ad Paid: Charge_Hint - USD - 1500",
                                        "Vrel:: Reward Video Ad Earned: Charge_Hint 1",
                                        "Vrel:: Reward Video Ad Close: Charge_Hint"}));
    Seconds(kAnimation);
    EXPECT_EQ(Message().second, Localization::Get("Comment_RechargeHintDone"));
}

// "Default" exists as an interstitial and a banner but has no rewarded video to show, and "Nope"
// exists nowhere; the player gets the same message for both.
TEST_F(AdPolicyTest, NoVideoToShowTellsThePlayer) {
    for (const char* name : {"Default", "Nope"}) {
        policy->ShowRewardAd(name);
        EXPECT_EQ(Message(), std::make_pair(Localization::Get("Title_Info"),
                                            Localization::Get("Comment_NotReadyAd")))
            << name;
        EXPECT_FALSE(MusicPaused());
        // Closes the box and lets its animation end, so the second name cannot pass on the message
        // left by the first.
        messages->Close();
        Seconds(kAnimation);
    }
}

class ShowFailureTest : public AdPolicyTest {
protected:
    ads::NetworkConfig Network() const override {
        ads::NetworkConfig c;
        // At a rate of 1 each show fails, so the failure path is reached without chance.
        c.showFailureRate = 1;
        return c;
    }
};

// Differs from a video that is not ready: here one was loaded, so the music is paused at the
// request and the failure arrives frames later. The policy then has to undo the pause as well as
// show the message.
TEST_F(ShowFailureTest, AVideoThatFailsToShowResumesTheMusicAndTellsThePlayer) {
    policy->ShowRewardAd("Charge_Hint");
    EXPECT_TRUE(MusicPaused()) << "the show was started";
    Frames(2);
    EXPECT_EQ(LineCount("Vrel:: Reward Video Ad Show Failed: Charge_Hint - The ad could not be "
                        "presented."),
              1u);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(Message().second, Localization::Get("Comment_NotReadyAd"));
    EXPECT_EQ(network->ShowingCard(), nullptr);
}

// --- Options banner
// -------------------------------------------------------------------------------

TEST_F(AdPolicyTest, TheOptionsWindowShowsTheBannerWhileOpen) {
    const Tamsel::AdMob::Banner& banner = *admob->BannerList()[0];
    EnterPlay();
    Open();
    EXPECT_TRUE(banner.View()->IsVisible());
    EXPECT_FALSE(MusicPaused()) << "a banner leaves the music alone";
    options->Close(false, nullptr);
    // The banner is checked once the closing animation has had its time, not right after the call.
    Seconds(kAnimation);
    EXPECT_FALSE(banner.View()->IsVisible());

    // The second round leaves through the exit question instead of a plain close. The banner has
    // to stay while the question is open and go only when the answer leads to the menu.
    Open();
    TapInWindow("ExitButton");
    Seconds(2 * kAnimation);
    EXPECT_TRUE(banner.View()->IsVisible()) << "the exit question is asked over the banner";
    TapCentreOf(DoubleButton("Button1"));
    Seconds(2 * kAnimation + 0.5);
    EXPECT_FALSE(banner.View()->IsVisible()) << "leaving for the menu hides it";
}

class NoBannerYetTest : public AdPolicyTest {
protected:
    ads::NetworkConfig Network() const override {
        ads::NetworkConfig c;
        // At a fill rate of 0 no request brings an ad, so the banner exists as a placement but has
        // nothing loaded.
        c.fillRate = 0;
        return c;
    }
};

// Opening must log the missing banner exactly once, and closing must cope with hiding one that was
// never visible.
TEST_F(NoBannerYetTest, OpeningShowsNoBannerAndClosingStillAsksToHideIt) {
    EnterMenu();
    Open();
    EXPECT_EQ(LineCount("Vrel:: Could not found banner name: Default"), 1u);
    EXPECT_FALSE(admob->BannerList()[0]->View()->IsVisible());
    options->Close(false, nullptr);
    Seconds(kAnimation);
    EXPECT_FALSE(admob->BannerList()[0]->View()->IsVisible());
}

}  // namespace
