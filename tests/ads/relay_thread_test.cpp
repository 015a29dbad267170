// The SDK stand-in raises its callbacks on its own worker thread, as a real SDK does, and the
// ad service hands every one of them to the main thread before its events reach listeners.
// Run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ads/ads_fixture.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/full_screen_ad.h"
#include "services/admob/banner.h"
#include "services/admob/interstitial.h"

namespace {

class RelayThreadTest : public AdsFixture {};

TEST_F(RelayThreadTest, TheSdkAnswersFromItsWorker) {
    BuildNetwork();
    // Set on the worker and polled on the main thread. `from` is a plain variable, so it must be
    // written before this flag and read only after the flag is seen as true; the assert below
    // keeps that order.
    std::atomic<bool> answered{false};
    std::thread::id from;
    ads::InterstitialAd::Load("unit", {}, [&](std::shared_ptr<ads::InterstitialAd> ad, auto error) {
        from = std::this_thread::get_id();
        EXPECT_TRUE(ad != nullptr && !error);
        answered = true;
    });
    // Runs past the 1 s load delay. The callback holds references to locals of this test, so its
    // answer has to arrive before the test returns.
    Seconds(1.1);
    ASSERT_TRUE(answered);
    EXPECT_EQ(from, network->WorkerThreadId());
    EXPECT_NE(from, std::this_thread::get_id());
}

TEST_F(RelayThreadTest, EveryRelayedEventReachesItsListenersOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    AdMobSettings s = Placements();
    // Placements() has no rewarded interstitial, and the last show below needs one.
    s.RewardInterstitialList.push_back({"Bonus", {"bonus-unit", ""}});
    BuildNetwork();
    BuildAdMob(s);
    // Neither container has a lock, as the listeners are meant to run on the main thread alone. A
    // listener called from the worker would be caught by its thread id and, under ThreadSanitizer,
    // as a data race.
    std::vector<std::thread::id> threads;
    std::set<std::string> heard;
    const auto note = [&](const char* event) {
        // `event` is copied because the parameter is gone once note() returns; the containers are
        // held by reference. The open argument list lets one listener fit events of any signature.
        return [&, event](auto&&...) {
            threads.push_back(std::this_thread::get_id());
            heard.insert(event);
        };
    };
    admob->OnInitialized.Add(note("OnInitialized"));
    admob->OnBannerLoaded.Add(note("OnBannerLoaded"));
    admob->OnBannerImpressionRecord.Add(note("OnBannerImpressionRecord"));
    admob->OnBannerPaid.Add(note("OnBannerPaid"));
    admob->OnInterstitialLoaded.Add(note("OnInterstitialLoaded"));
    admob->OnInterstitialShow.Add(note("OnInterstitialShow"));
    admob->OnInterstitialClicked.Add(note("OnInterstitialClicked"));
    admob->OnInterstitialClose.Add(note("OnInterstitialClose"));
    admob->OnRewardedVideoLoaded.Add(note("OnRewardedVideoLoaded"));
    admob->OnRewardedVideoEarned.Add(note("OnRewardedVideoEarned"));
    admob->OnRewardedVideoClose.Add(note("OnRewardedVideoClose"));
    admob->OnRewardedInterstitialEarned.Add(note("OnRewardedInterstitialEarned"));
    admob->OnRewardedInterstitialClose.Add(note("OnRewardedInterstitialClose"));
    admob->Initialize();
    Seconds(1.7);

    ASSERT_TRUE(admob->ShowBanner("Default"));
    ASSERT_TRUE(admob->ShowInterstitial("Default"));
    // Lets the ad get on screen before it is clicked.
    Frames(2);
    network->ClickShowing();
    // The ad must have closed before the next one is shown, and its close event is one of those
    // waited for.
    Seconds(6.2);  // closes itself a second after its five
    ASSERT_TRUE(admob->ShowRewardedVideo("Charge_Hint"));
    Seconds(6.2);
    ASSERT_TRUE(admob->ShowRewardedInterstitial("Bonus"));
    Seconds(6.2);

    // A set, so repeated events count once. The number must match the listeners added above.
    EXPECT_EQ(heard.size(), 13u) << "every listener above was heard";
    for (const std::thread::id t : threads) {
        EXPECT_EQ(t, main);
    }
}

TEST_F(RelayThreadTest, AnswersForAnAdServiceThatIsGoneAreDropped) {
    BuildNetwork();
    BuildAdMob(Placements())->Initialize();
    Seconds(0.6);  // initialised; the loads are under way
    engine::Destroy(&admob->gameObject());
    Frames(1);
    // The loads asked for at 0.5 s are answered at 1.5 s, after the service is gone.
    Seconds(1.5);
    EXPECT_EQ(LineCount("Vrel:: Interstitial Ad Loaded: Default"), 0u);
}

TEST_F(RelayThreadTest, AnAdHeldPastItsServiceTellsTheGoneServiceNothing) {
    BuildNetwork();
    BuildAdMob(Placements())->Initialize();
    Seconds(0.6);  // initialised; the loads are under way
    // This shared pointer keeps the ad alive after its service is destroyed, so the answer does
    // reach the ad, yet it must not be passed on to the manager's log.
    const std::shared_ptr<Tamsel::AdMob::Interstitial> held = admob->InterstitialList()[0];
    engine::Destroy(&admob->gameObject());
    Frames(1);
    Seconds(1.5);
    EXPECT_TRUE(held->IsReady()) << "the ad itself heard its answer";
    EXPECT_EQ(LineCount("Vrel:: Interstitial Ad Loaded: Default"), 0u);
}

}  // namespace
