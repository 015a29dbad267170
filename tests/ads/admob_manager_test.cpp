// The ad service: readiness look-ups and their log lines, the relay of every ad event to the
// log and to the manager's events, the test device ids handed to the SDK, banner sizes, the
// app-open expiry and the load passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "platform/ads/mobile_ads.h"
#include "services/admob/admob_text.h"
#include "services/admob/app_open.h"
#include "services/admob/banner.h"
#include "services/admob/interstitial.h"
#include "services/admob/rewarded_interstitial.h"
#include "services/admob/rewarded_video.h"

namespace {

using namespace Tamsel::AdMob;
using M = AdMobManager;

class AdMobManagerTest : public AdsFixture {};

// --- Readiness ------------------------------------------------------------------------------

struct ReadinessCase {
    const char* what;
    // Edits a copy of the fixture's Placements() before the service is built. A case that leaves
    // it untouched runs with one banner, one interstitial and one rewarded video, and no app-open
    // or rewarded interstitial ad.
    std::function<void(AdMobSettings&)> settings;
    // True runs 2.0 s, past the load answers due at 1.5 s; false stops at 0.7 s, when the loads
    // have been asked for but not answered.
    bool waitForLoads;
    // The one call under test. It runs after the log is cleared, so the captured lines come from
    // this call and not from start-up.
    std::function<bool(M&)> query;
    bool expected;
    // Compared as a whole, so an extra, missing or swapped line fails the case. An empty list
    // means the call must log no readiness line.
    std::vector<std::string> lines;  // the "Vrel:: ... not ..." lines, in order
};

class ReadinessTest : public AdsFixture, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(ReadinessTest, AnswersAndLogs) {
    const ReadinessCase& c = GetParam();
    AdMobSettings s = Placements();
    // Must come before BuildAdMob, which assigns the settings to the component; a later change to
    // `s` would not reach the service.
    c.settings(s);
    BuildNetwork();
    BuildAdMob(s)->Initialize();
    Seconds(c.waitForLoads ? 2.0 : 0.7);  // initialised after 0.5 s, loaded 1 s later
    // Drops what start-up and the loads logged, which would otherwise mix with the lines of the
    // query.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(c.query(*admob), c.expected) << c.what;
    std::vector<std::string> lines;
    // Keeps only the two readiness wordings, matched letter for letter. Other lines the query
    // logs, such as those of a show call, are ignored and do not fail the case.
    for (const std::string& l : engine::Debug::CapturedTexts()) {
        if (l.find(" not ready: ") != std::string::npos ||
            l.find("Could not found") != std::string::npos) {
            lines.push_back(l);
        }
    }
    EXPECT_EQ(lines, c.lines) << c.what;
}

// The expected lines show how a look-up goes through its list: a ready entry of the name answers
// true without a readiness line, an unready one logs "not ready" and the search goes on, and
// running out of entries logs "Could not found" and answers false. So one interstitial still
// loading gives two lines, and a video listed twice gives three. A name that matches nothing skips
// straight to the last line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadinessTest,
    ::testing::Values(
        ReadinessCase{"loaded interstitial",
                      [](AdMobSettings&) {},
                      true,
                      [](M& m) { return m.IsReadyInterstitial("Default"); },
                      true,
                      {}},
        ReadinessCase{"interstitial still loading",
                      [](AdMobSettings&) {},
                      false,
                      [](M& m) { return m.IsReadyInterstitial("Default"); },
                      false,
                      {"Vrel:: Interstitial Ad not ready: Default",
                       "Vrel:: Could not found interstitial name: Default"}},
        ReadinessCase{"names are compared exactly",
                      [](AdMobSettings&) {},
                      true,
                      [](M& m) { return m.IsReadyRewardedVideo("charge_hint"); },
                      false,
                      {"Vrel:: Could not found reward video name: charge_hint"}},
        ReadinessCase{"empty settings: banner",
                      [](AdMobSettings& s) { s = {}; },
                      true,
                      [](M& m) { return m.IsReadyBanner("Default"); },
                      false,
                      {"Vrel:: Could not found banner name: Default"}},
        ReadinessCase{"empty settings: rewarded interstitial",
                      [](AdMobSettings& s) { s = {}; },
                      true,
                      [](M& m) { return m.IsReadyRewardedInterstitial("Default"); },
                      false,
                      {"Vrel:: Could not found reward interstitial name: Default"}},
        ReadinessCase{"a name listed twice, both loading",
                      [](AdMobSettings& s) { s.RewardVideoList.push_back(s.RewardVideoList[0]); },
                      false,
                      [](M& m) { return m.IsReadyRewardedVideo("Charge_Hint"); },
                      false,
                      {"Vrel:: Rewarded Video Ad not ready: Charge_Hint",
                       "Vrel:: Rewarded Video Ad not ready: Charge_Hint",
                       "Vrel:: Could not found reward video name: Charge_Hint"}},
        ReadinessCase{"a name listed twice, loaded",
                      [](AdMobSettings& s) { s.BannerList.push_back(s.BannerList[0]); },
                      true,
                      [](M& m) { return m.IsReadyBanner("Default"); },
                      true,
                      {}},
        ReadinessCase{"no ad of that kind: show says false",
                      [](AdMobSettings& s) { s = {}; },
                      true,
                      [](M& m) { return m.ShowInterstitial("Default"); },
                      false,
                      {}}));

// Showing stops at the first banner of the name, while hiding goes through all of them. The lists
// keep duplicates as separate ads, which is why the size is asserted before the second one is
// indexed.
TEST_F(AdMobManagerTest, TwoBannersOfOneNameShowTheFirstAndHideBoth) {
    AdMobSettings s = Placements();
    s.BannerList.push_back(s.BannerList[0]);
    StartAds(s);
    ASSERT_EQ(admob->BannerList().size(), 2u);
    EXPECT_TRUE(admob->ShowBanner("Default"));
    EXPECT_TRUE(admob->BannerList()[0]->View()->IsVisible());
    EXPECT_FALSE(admob->BannerList()[1]->View()->IsVisible());
    // Shown on the ad itself, because ShowBanner leaves the second one hidden. Without this step
    // the last visibility check would pass even if HideBanner stopped at the first match.
    admob->BannerList()[1]->Show();
    admob->HideBanner("Default");
    EXPECT_FALSE(admob->BannerList()[0]->View()->IsVisible());
    EXPECT_FALSE(admob->BannerList()[1]->View()->IsVisible());
    // A name that no entry has is answered with false.
    EXPECT_FALSE(admob->ShowBanner("Other"));
}

// --- Relay ------------------------------------------------------------------------------------

template <class... A>
void Record(engine::Event<A...>& event, std::string name, std::vector<std::string>& out) {
    // The listener owns a copy of `name` but holds `out` by reference, so the vector must outlive
    // every raise of the event. An event raised with "P", "EUR" and 42 under the name OnBannerPaid
    // adds the text OnBannerPaid(P,EUR,42).
    event.Add([name, &out](A... args) {
        std::string text = name + "(";
        // Turns the argument pack into an array of texts that a plain loop can join. It needs at
        // least one argument, as an array of no elements is not valid C++. Judging by the relay
        // table, FormatArg writes 2.5 as "2.5" and 1.0 as "1".
        const std::string parts[] = {FormatArg(args)...};
        for (size_t i = 0; i < sizeof...(A); ++i) {
            // The comma goes in front of each part but the first, so one argument gives "P" and
            // two give "P,why".
            text += (i ? "," : "") + parts[i];
        }
        out.push_back(text + ")");
    });
}

// Listens to the manager's event for each row of kRelays and writes them into one shared vector.
// An event relayed to the wrong target, or to two, then shows up in the comparison. OnInitialized
// is not among them: it is raised without arguments, which Record cannot format.
void RecordAll(M& m, std::vector<std::string>& out) {
// Uses one spelling both as the member to listen to and, through #, as the recorded name, so the
// two cannot drift apart. A new manager event needs a line here as well as a row in kRelays, or
// its relay goes unseen.
#define QUILLORY_RECORD(event) Record(m.event, #event, out)
    QUILLORY_RECORD(OnBannerLoaded);
    QUILLORY_RECORD(OnBannerLoadFailed);
    QUILLORY_RECORD(OnBannerShow);
    QUILLORY_RECORD(OnBannerHide);
    QUILLORY_RECORD(OnBannerPaid);
    QUILLORY_RECORD(OnBannerImpressionRecord);
    QUILLORY_RECORD(OnBannerClicked);
    QUILLORY_RECORD(OnAppOpenLoaded);
    QUILLORY_RECORD(OnAppOpenLoadFailed);
    QUILLORY_RECORD(OnAppOpenShow);
    QUILLORY_RECORD(OnAppOpenShowFailed);
    QUILLORY_RECORD(OnAppOpenClose);
    QUILLORY_RECORD(OnAppOpenPaid);
    QUILLORY_RECORD(OnAppOpenImpressionRecord);
    QUILLORY_RECORD(OnAppOpenClicked);
    QUILLORY_RECORD(OnInterstitialLoaded);
    QUILLORY_RECORD(OnInterstitialLoadFailed);
    QUILLORY_RECORD(OnInterstitialShow);
    QUILLORY_RECORD(OnInterstitialShowFailed);
    QUILLORY_RECORD(OnInterstitialClose);
    QUILLORY_RECORD(OnInterstitialPaid);
    QUILLORY_RECORD(OnInterstitialImpressionRecord);
    QUILLORY_RECORD(OnInterstitialClicked);
    QUILLORY_RECORD(OnRewardedInterstitialLoaded);
    QUILLORY_RECORD(OnRewardedInterstitialLoadFailed);
    QUILLORY_RECORD(OnRewardedInterstitialFailed);
    QUILLORY_RECORD(OnRewardedInterstitialShow);
    QUILLORY_RECORD(OnRewardedInterstitialClose);
    QUILLORY_RECORD(OnRewardedInterstitialEarned);
    QUILLORY_RECORD(OnRewardedInterstitialPaid);
    QUILLORY_RECORD(OnRewardedInterstitialImpressionRecord);
    QUILLORY_RECORD(OnRewardedInterstitialClicked);
    QUILLORY_RECORD(OnRewardedVideoLoaded);
    QUILLORY_RECORD(OnRewardedVideoLoadFailed);
    QUILLORY_RECORD(OnRewardedVideoShow);
    QUILLORY_RECORD(OnRewardedVideoShowFailed);
    QUILLORY_RECORD(OnRewardedVideoClose);
    QUILLORY_RECORD(OnRewardedVideoEarned);
    QUILLORY_RECORD(OnRewardedVideoPaid);
    QUILLORY_RECORD(OnRewardedVideoImpressionRecord);
    QUILLORY_RECORD(OnRewardedVideoClicked);
#undef QUILLORY_RECORD
}

struct RelayCase {
    std::function<void(M&)> raise;  // raises one event of the first ad of a kind
    // The full log line, compared exactly. The wording is not uniform across kinds: a failed
    // banner load uses "=>" where the other kinds use "-", and the earned line of a rewarded video
    // has a plain space where the rewarded interstitial has a dash.
    const char* line;
    // The manager's event with its arguments, in the form that Record writes.
    const char* relayed;
};

// One ad of every kind, each named "P".
AdMobSettings OneOfEach() {
    AdMobSettings s;
    // Each kind has its own unit id, so the creation log lines can be told apart although the five
    // ads share a name.
    s.BannerList.push_back({"P", BannerPosition::Top, BannerType::Banner, false, {"b", ""}});
    s.AppOpenList.push_back({"P", {"a", ""}});
    s.InterstitialList.push_back({"P", {"i", ""}});
    s.RewardInterstitialList.push_back({"P", {"ri", ""}});
    s.RewardVideoList.push_back({"P", {"rv", ""}});
    return s;
}

// Makes a lambda that raises `event` on the first ad in the manager's `list`. The event is invoked
// on the ad object itself, so no load, show or click has to take place first. The variadic part
// carries the arguments, which lets events of one, two or three parameters use the same macro.
#define ON(list, event, ...) [](M& m) { m.list()[0]->event.Invoke(__VA_ARGS__); }

// Pairs each ad event with its log line and its manager event, kind by kind. The names differ
// between the two sides: OnOpenSuccess of an ad becomes a Show event, OnOpenClosed becomes Close,
// and OnOpenFailed becomes ShowFailed, except for rewarded interstitials, where it is plain
// Failed. Paid amounts pass through as whole numbers with their sign, so -3 is logged as "USD -
// -3".
const RelayCase kRelays[] = {
    {ON(BannerList, OnLoaded, "P"), "Vrel:: Banner Ad Loaded: P", "OnBannerLoaded(P)"},
    {ON(BannerList, OnLoadFailed, "P", "why"), "Vrel:: Banner Ad Load Failed: P => why",
     "OnBannerLoadFailed(P,why)"},
    {ON(BannerList, OnShow, "P"), "Vrel:: Banner Ad Show: P", "OnBannerShow(P)"},
    {ON(BannerList, OnHide, "P"), "Vrel:: Banner Ad Hide: P", "OnBannerHide(P)"},
    {ON(BannerList, OnPaidEvent, "P", "EUR", 42), "Vrel:: Banner Ad Paid: P - EUR - 42",
     "OnBannerPaid(P,EUR,42)"},
    {ON(BannerList, OnImpressionRecord, "P"), "Vrel:: Banner Ad Impression Recorded: P",
     "OnBannerImpressionRecord(P)"},
    {ON(BannerList, OnClicked, "P"), "Vrel:: Banner Ad Clicked: P", "OnBannerClicked(P)"},

    {ON(AppOpenList, OnLoaded, "P"), "Vrel:: AppOpen Ad Loaded: P", "OnAppOpenLoaded(P)"},
    {ON(AppOpenList, OnLoadFailed, "P", "why"), "Vrel:: AppOpen Ad Load Failed: P - why",
     "OnAppOpenLoadFailed(P,why)"},
    {ON(AppOpenList, OnOpenSuccess, "P"), "Vrel:: AppOpen Ad Show: P", "OnAppOpenShow(P)"},
    {ON(AppOpenList, OnOpenFailed, "P", "why"), "Vrel:: AppOpen Ad Show Failed: P - why",
     "OnAppOpenShowFailed(P,why)"},
    {ON(AppOpenList, OnOpenClosed, "P"), "Vrel:: AppOpen Ad Close: P", "OnAppOpenClose(P)"},
    {ON(AppOpenList, OnPaidEvent, "P", "USD", 7), "Vrel:: AppOpen Ad Paid: P - USD - 7",
     "OnAppOpenPaid(P,USD,7)"},
    {ON(AppOpenList, OnImpressionRecord, "P"), "Vrel:: AppOpen Ad Impression Recorded: P",
     "OnAppOpenImpressionRecord(P)"},
    {ON(AppOpenList, OnClicked, "P"), "Vrel:: AppOpen Ad Clicked: P", "OnAppOpenClicked(P)"},

    {ON(InterstitialList, OnLoaded, "P"), "Vrel:: Interstitial Ad Loaded: P",
     "OnInterstitialLoaded(P)"},
    {ON(InterstitialList, OnLoadFailed, "P", "why"), "Vrel:: Interstitial Ad Load Failed: P - why",
     "OnInterstitialLoadFailed(P,why)"},
    {ON(InterstitialList, OnOpenSuccess, "P"), "Vrel:: Interstitial Ad Show: P",
     "OnInterstitialShow(P)"},
    {ON(InterstitialList, OnOpenFailed, "P", "why"), "Vrel:: Interstitial Ad Show Failed: P - why",
     "OnInterstitialShowFailed(P,why)"},
    {ON(InterstitialList, OnOpenClosed, "P"), "Vrel:: Interstitial Ad Close: P",
     "OnInterstitialClose(P)"},
    {ON(InterstitialList, OnPaidEvent, "P", "USD", -3), "Vrel:: Interstitial Ad Paid: P - USD - -3",
     "OnInterstitialPaid(P,USD,-3)"},
    {ON(InterstitialList, OnImpressionRecord, "P"), "Vrel:: Interstitial Ad Impression Recorded: P",
     "OnInterstitialImpressionRecord(P)"},
    {ON(InterstitialList, OnClicked, "P"), "Vrel:: Interstitial Ad Clicked: P",
     "OnInterstitialClicked(P)"},

    {ON(RewardedInterstitialList, OnLoaded, "P"), "Vrel:: Reward Interstitial Ad Loaded: P",
     "OnRewardedInterstitialLoaded(P)"},
    {ON(RewardedInterstitialList, OnLoadFailed, "P", "why"),
     "Vrel:: Reward Interstitial Ad Load Failed: P - why",
     "OnRewardedInterstitialLoadFailed(P,why)"},
    {ON(RewardedInterstitialList, OnOpenFailed, "P", "why"),
     "Vrel:: Reward Interstitial Ad Failed: P - why", "OnRewardedInterstitialFailed(P,why)"},
    {ON(RewardedInterstitialList, OnOpenSuccess, "P"), "Vrel:: Reward Interstitial Ad Show: P",
     "OnRewardedInterstitialShow(P)"},
    {ON(RewardedInterstitialList, OnOpenClosed, "P"), "Vrel:: Reward Interstitial Ad Close: P",
     "OnRewardedInterstitialClose(P)"},
    {ON(RewardedInterstitialList, OnEarned, "P", 2.5),
     "Vrel:: Reward Interstitial Ad Earned: P - 2.5", "OnRewardedInterstitialEarned(P,2.5)"},
    {ON(RewardedInterstitialList, OnPaidEvent, "P", "USD", 1),
     "Vrel:: Reward Interstitial Ad Paid: P - USD - 1", "OnRewardedInterstitialPaid(P,USD,1)"},
    {ON(RewardedInterstitialList, OnImpressionRecord, "P"),
     "Vrel:: Reward Interstitial Ad Impression Recorded: P",
     "OnRewardedInterstitialImpressionRecord(P)"},
    {ON(RewardedInterstitialList, OnClicked, "P"), "Vrel:: Reward Interstitial Ad Clicked: P",
     "OnRewardedInterstitialClicked(P)"},

    {ON(RewardedVideoList, OnLoaded, "P"), "Vrel:: Reward Video Ad Loaded: P",
     "OnRewardedVideoLoaded(P)"},
    {ON(RewardedVideoList, OnLoadFailed, "P", "why"), "Vrel:: Reward Video Ad Load Failed: P - why",
     "OnRewardedVideoLoadFailed(P,why)"},
    {ON(RewardedVideoList, OnOpenSuccess, "P"), "Vrel:: Reward Video Ad Show: P",
     "OnRewardedVideoShow(P)"},
    {ON(RewardedVideoList, OnOpenFailed, "P", "why"), "Vrel:: Reward Video Ad Show Failed: P - why",
     "OnRewardedVideoShowFailed(P,why)"},
    {ON(RewardedVideoList, OnOpenClosed, "P"), "Vrel:: Reward Video Ad Close: P",
     "OnRewardedVideoClose(P)"},
    {ON(RewardedVideoList, OnEarned, "P", 1.0), "Vrel:: Reward Video Ad Earned: P 1",
     "OnRewardedVideoEarned(P,1)"},
    {ON(RewardedVideoList, OnPaidEvent, "P", "JPY", 1500),
     "Vrel:: Reward Video Ad Paid: P - JPY - 1500", "OnRewardedVideoPaid(P,JPY,1500)"},
    {ON(RewardedVideoList, OnImpressionRecord, "P"),
     "Vrel:: Reward Video Ad Impression Recorded: P", "OnRewardedVideoImpressionRecord(P)"},
    {ON(RewardedVideoList, OnClicked, "P"), "Vrel:: Reward Video Ad Clicked: P",
     "OnRewardedVideoClicked(P)"},
};
#undef ON

// Walks the table with the log and the recording emptied before each raise. Whole vectors are
// compared, so a second log line or a second relayed event fails just as a missing one does.
TEST_F(AdMobManagerTest, EveryAdEventIsLoggedThenRelayedToItsOwnEvent) {
    BuildNetwork();
    // The ads exist as soon as Initialize returns. No simulated time is run after it, so answers
    // from the network do not mix with the events raised by hand.
    BuildAdMob(OneOfEach())->Initialize();
    std::vector<std::string> relayed;
    RecordAll(*admob, relayed);
    for (const RelayCase& c : kRelays) {
        engine::Debug::ClearCaptured();
        relayed.clear();
        c.raise(*admob);
        EXPECT_EQ(engine::Debug::CapturedTexts(), std::vector<std::string>{c.line});
        EXPECT_EQ(relayed, std::vector<std::string>{c.relayed}) << c.line;
    }
}

TEST_F(AdMobManagerTest, AnEventWithoutListenersIsStillLogged) {
    BuildNetwork();
    BuildAdMob(OneOfEach())->Initialize();
    engine::Debug::ClearCaptured();
    // Nothing listens to the manager's OnRewardedVideoEarned here, and the raise must still go
    // through and leave its line. The fraction is kept in the text: 0.25 is logged as 0.25, while
    // the table's 1.0 is logged as 1.
    admob->RewardedVideoList()[0]->OnEarned.Invoke("P", 0.25);
    EXPECT_EQ(Lines("Vrel::"), std::vector<std::string>{"Vrel:: Reward Video Ad Earned: P 0.25"});
}

// --- Start-up ----------------------------------------------------------------------------------

struct TestIdCase {
    const char* what;
    // Decides only whether the device's own id is added; the ids from the settings are registered
    // either way.
    bool testMode;
    // What the device id look-up returns, before trimming and upper-casing.
    std::string deviceId;
    std::vector<std::string> settingsIds;
    // The expected ids in order: SIMULATOR first, then the device's id in test mode, then the ids
    // from the settings.
    std::vector<std::string> registered;
};

class TestDeviceIdTest : public AdsFixture, public ::testing::WithParamInterface<TestIdCase> {};

TEST_P(TestDeviceIdTest, RegistersTheIdsWithTheSdk) {
    const TestIdCase& c = GetParam();
    AdMobSettings s;
    s.IsTestMode = c.testMode;
    s.TestDeviceIds = c.settingsIds;
    s.ChildTag = TagForChildType::True;
    BuildNetwork();
    BuildAdMob(s);
    // Replaces the device id look-up, so the result does not depend on the machine that runs the
    // test. It must be in place before Initialize, which builds the id list.
    admob->deviceId = [id = c.deviceId] { return id; };
    admob->Initialize();
    EXPECT_EQ(admob->TestDeviceIds(), c.registered) << c.what;
    // Reads the configuration back from the SDK side. The list the manager keeps and the list it
    // handed over must be the same, and the child tag from the settings must arrive along with
    // them.
    const ads::RequestConfiguration rc = ads::MobileAds::GetRequestConfiguration();
    EXPECT_EQ(rc.testDeviceIds, c.registered) << c.what;
    EXPECT_EQ(rc.tagForChildDirectedTreatment, ads::TagForChildDirectedTreatment::True);
}

// Each list starts with SIMULATOR. In the second case the settings hold A1, A1 and SIMULATOR, and
// only the first A1 is new, which leaves two ids. In the fourth, "simulator" is upper-cased and
// added although it equals the first entry, because the duplicate check covers the settings' ids
// and not the device's.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestDeviceIdTest,
    ::testing::Values(TestIdCase{"test mode off still registers the settings' ids",
                                 false,
                                 "device",
                                 {"A1", "B2"},
                                 {"SIMULATOR", "A1", "B2"}},
                      TestIdCase{"an id listed twice is registered once",
                                 false,
                                 "",
                                 {"A1", "A1", "SIMULATOR"},
                                 {"SIMULATOR", "A1"}},
                      TestIdCase{"test mode adds the device, upper case and trimmed",
                                 true,
                                 "  ab-12 ",
                                 {"X"},
                                 {"SIMULATOR", "AB-12", "X"}},
                      TestIdCase{"the device's own id is added without the duplicate check",
                                 true,
                                 "simulator",
                                 {},
                                 {"SIMULATOR", "SIMULATOR"}},
                      TestIdCase{"an empty device id is skipped", true, "", {}, {"SIMULATOR"}}));

TEST_F(AdMobManagerTest, CreatesTheAdsInSettingsOrderAndInitialisesOnTheMainThread) {
    AdMobSettings s = OneOfEach();
    // Blanks and a tab around the id show where trimming takes effect: the creation line logs the
    // id as it was given, while the ad itself holds "i-unit".
    s.InterstitialList[0].UnitId.Android = "  i-unit \t";
    BuildNetwork();
    BuildAdMob(s);
    int initialised = 0;
    // Added before Initialize and counted, so that a second raise would be caught as well as a
    // missing one.
    admob->OnInitialized.Add([&] { ++initialised; });
    admob->Initialize();
    // The ads are created inside Initialize, before the SDK has answered, and kind by kind:
    // banner, app-open, interstitial, rewarded interstitial, rewarded video. The order of these
    // lines is part of the check.
    EXPECT_EQ(Lines("Vrel:: Create"),
              (std::vector<std::string>{"Vrel:: CreateBanner: b", "Vrel:: CreateAppOpen: a",
                                        "Vrel:: CreateInterstitial:   i-unit \t",
                                        "Vrel:: CreateRewardedInterstitial: ri",
                                        "Vrel:: CreateRewardedVideo: rv"}));
    EXPECT_EQ(admob->InterstitialList()[0]->UnitId(), "i-unit");
    EXPECT_FALSE(admob->IsInitialized());
    // Runs past the 0.5 s the simulated network takes to initialise. Until then IsInitialized must
    // stay false, although the ads already exist.
    Seconds(0.6);
    EXPECT_TRUE(admob->IsInitialized());
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(LineCount("Vrel:: Admob Initialization complete."), 1u);
}

struct SizeCase {
    // A plain int, so that a case can hold values such as -1 that have no banner type of their
    // own.
    int type;
    ads::AdSize size;
};

// Types 0 to 3 each have a size, and other values fall back to that of type 0: both 4 and -1 give
// 320 by 50. GetAdSize is static, so this test needs neither the fixture nor a running service.
TEST(AdMobSizeTest, BannerTypesMapToTheStandardSizes) {
    const SizeCase cases[] = {{0, {320, 50}}, {1, {300, 250}}, {2, {468, 60}},
                              {3, {728, 90}}, {4, {320, 50}},  {-1, {320, 50}}};
    for (const SizeCase& c : cases) {
        const ads::AdSize size = M::GetAdSize(static_cast<BannerType>(c.type));
        EXPECT_EQ(size.width, c.size.width) << c.type;
        EXPECT_EQ(size.height, c.size.height) << c.type;
    }
}

TEST_F(AdMobManagerTest, ABannerTypeOutOfRangeInTheSettingsGivesTheStandardBanner) {
    // The size 9 does not make the parser drop the entry: it is still in the list, and the
    // fallback to the standard banner shows in the view that is built from it. The position, given
    // as text, must come through unharmed by the odd size.
    const AdMobSettings s = AdMobSettings::FromJson(
        nlohmann::json::parse(
            R"({"BannerList": [{"Name": "B", "AdSize": 9, "AdPosition": "Center"}]})"),
        "test");
    ASSERT_EQ(s.BannerList.size(), 1u);
    BuildNetwork();
    BuildAdMob(s)->Initialize();
    const ads::BannerView* view = admob->BannerList()[0]->View();
    // The view is there right after Initialize, without waiting for a load. The assert stops the
    // test before the pointer is used if it is not.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetAdSize(), ads::AdSize::Banner);
    EXPECT_EQ(view->Position(), ads::AdPosition::Center);
}

// --- App-open expiry -----------------------------------------------------------------------------

struct ExpiryCase {
    int minutesAfterLoad;
    // Expected both of IsAvailable and of the ad appearing when the app comes to the foreground.
    bool shown;
};

class AppOpenExpiryTest : public AdsFixture, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(AppOpenExpiryTest, ShowsOnForegroundOnlyBeforeFourHours) {
    using namespace std::chrono;
    // The wall clock the ad measures its age by. It stands still while Seconds() runs the
    // simulated time, so the load answered about a second later still counts as made at 10:00 and
    // expires at 14:00 sharp.
    system_clock::time_point now = sys_days{2026y / 3 / 14} + 10h;  // loaded at 10:00
    AdMobSettings s;
    s.AppOpenList.push_back({"Open", {"app-open-unit", ""}});
    BuildNetwork();
    BuildAdMob(s);
    // Captured by reference, so moving `now` further down moves the clock the service reads.
    admob->SetClock([&now] { return now; });
    admob->Initialize();
    Seconds(0.6);
    AppOpen& ad = *admob->AppOpenList()[0];
    EXPECT_FALSE(ad.IsReady()) << "nothing loads app-open ads by itself";
    ad.Load();
    Seconds(1.1);
    ASSERT_TRUE(ad.IsReady());
    EXPECT_EQ(ad.ExpireTime(), now + 4h);

    // Ages the ad without running any simulated time, so nothing but its expiry changes between
    // the load and the foreground notice.
    now += minutes(GetParam().minutesAfterLoad);
    EXPECT_EQ(ad.IsAvailable(), GetParam().shown);
    // The same ad is now asked for through the app state, the way a returning app does it. The
    // frames give the notice time to be handled; then the card on screen and the log line must
    // agree with IsAvailable.
    ads::AppStateEventNotifier::Notify(ads::AppState::Foreground);
    Frames(3);
    EXPECT_EQ(network->ShowingCard() != nullptr, GetParam().shown);
    EXPECT_EQ(LineCount("Vrel:: AppOpen Ad Show: Open"), GetParam().shown ? 1u : 0u);
}

// The cases sit around the limit of 240 minutes. At 239 the clock reads 13:59 and the ad is shown;
// at 240 it reads 14:00, equal to the expiry time, and the ad already counts as expired.
INSTANTIATE_TEST_SUITE_P(Clock, AppOpenExpiryTest,
                         ::testing::Values(ExpiryCase{0, true}, ExpiryCase{239, true},
                                           ExpiryCase{240, false}, ExpiryCase{300, false}));

// The ad is loaded by hand and still fresh, so the background state is the only thing that can
// keep it off the screen.
TEST_F(AdMobManagerTest, GoingToTheBackgroundShowsNoAppOpenAd) {
    AdMobSettings s;
    s.AppOpenList.push_back({"Open", {"app-open-unit", ""}});
    StartAds(s);
    admob->AppOpenList()[0]->Load();
    Seconds(1.1);
    ads::AppStateEventNotifier::Notify(ads::AppState::Background);
    Frames(3);
    EXPECT_EQ(network->ShowingCard(), nullptr);
}

// --- Load passes
// -----------------------------------------------------------------------------------

struct LoadPassCase {
    const char* what;
    bool autoLoad;
    // The share of loads the network fills: at 1.0 each request brings an ad, at 0.0 each one
    // fails with "No fill."
    double fillRate;
    size_t interstitialLoads;  // "Loaded" or "Load Failed" lines over the run
};

class LoadPassTest : public AdsFixture, public ::testing::WithParamInterface<LoadPassCase> {};

// Counts answered interstitial loads over a run of about 18 s, with the load timer off or making a
// pass every 5 s.
TEST_P(LoadPassTest, LoadsOnceOrAgainOnTheTimer) {
    const LoadPassCase& c = GetParam();
    AdMobSettings s = Placements();
    s.IsAutoLoad = c.autoLoad;
    s.AutoLoadDelay = 5;
    ads::NetworkConfig config;
    config.fillRate = c.fillRate;
    StartAds(s, config);
    // Use the interstitial if it loaded; then let three more timer passes go by.
    if (admob->IsReadyInterstitial("Default")) {
        // Using up the ad gives a later pass a reason to load it again. With a fill rate of 0
        // there is nothing to show, and the failed load itself is what the timer has to retry.
        admob->ShowInterstitial("Default");
    }
    // StartAds has already run 1.7 s with the default delays, so this ends near 17.7 s. The pass
    // at 15.5 s gets its answer at 16.5 s and is counted, while the next one, at 20.5 s, falls
    // outside the run.
    Seconds(16);
    // Each answer logs one of these two lines, so their sum is the number of loads answered,
    // whether filled or not.
    const size_t loads = LineCount("Vrel:: Interstitial Ad Loaded: Default") +
                         LineCount("Vrel:: Interstitial Ad Load Failed: Default - No fill.");
    EXPECT_EQ(loads, c.interstitialLoads) << c.what;
    // With the timer off, the other placements must also have been loaded exactly once, however
    // that load ended. The failed banner line has its own "=>" wording.
    if (!c.autoLoad) {
        EXPECT_EQ(LineCount("Vrel:: Banner Ad Loaded: Default") +
                      LineCount("Vrel:: Banner Ad Load Failed: Default => No fill."),
                  1u);
        EXPECT_EQ(LineCount("Vrel:: Reward Video Ad Loaded: Charge_Hint") +
                      LineCount("Vrel:: Reward Video Ad Load Failed: Charge_Hint - No fill."),
                  1u);
    }
}

// In the last case four passes give only two loads: the first one and the one after the ad was
// shown. A pass that finds the ad loaded asks for nothing, or the count would be higher.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadPassTest,
    ::testing::Values(LoadPassCase{"auto-load off, used ad not loaded again", false, 1.0, 1},
                      LoadPassCase{"auto-load off, failed load not retried", false, 0.0, 1},
                      // Passes at 0.5, 5.5, 10.5 and 15.5 s.
                      LoadPassCase{"the timer retries failed loads", true, 0.0, 4},
                      LoadPassCase{"the timer reloads a used ad", true, 1.0, 2}));

}  // namespace

namespace {

// --- One request at a time
// -----------------------------------------------------------------------------------

struct PendingCase {
    const char* what;
    float autoLoadDelay;
    // Seconds between a request and its answer. A value far beyond the length of the run, such as
    // 1000, stands for an answer that does not come.
    double loadLatency;
    double seconds;
    // Both bounds are inclusive. With a pass every second from 0.5 s on, a run of 10 s has passes
    // at 0.5 to 9.5 s, which makes ten answers; 9 to 11 allows for one more or less.
    size_t minAnswers, maxAnswers;  // interstitial load answers over the run
    const char* log;                // a line that must show
};

class PendingLoadTest : public AdsFixture, public ::testing::WithParamInterface<PendingCase> {};

// While a request is open, the passes of the load timer leave that ad alone; they ask again once
// it is answered or has been open for over 30 s. IsAutoLoad is not set here, so the cases rely on
// its default keeping the timer running.
TEST_P(PendingLoadTest, AnAdIsAskedAgainOnlyOnceItsRequestIsAnsweredOrOverdue) {
    const PendingCase& c = GetParam();
    AdMobSettings s = Placements();
    s.AutoLoadDelay = c.autoLoadDelay;
    ads::NetworkConfig config;
    config.fillRate = 0;  // every answer is a failure, so the ad stays unready
    config.loadLatency = c.loadLatency;
    BuildNetwork(config);
    BuildAdMob(s)->Initialize();
    Seconds(c.seconds);
    // Failures alone are enough to count, since a fill rate of 0 rules out a "Loaded" line.
    const size_t answers = LineCount("Vrel:: Interstitial Ad Load Failed: Default - No fill.");
    EXPECT_GE(answers, c.minAnswers) << c.what;
    EXPECT_LE(answers, c.maxAnswers) << c.what;
    EXPECT_TRUE(engine::Debug::Contains(c.log))
        << c.what << testing::PrintToString(engine::Debug::CapturedTexts());
}

// In the first case the second answer comes at 27.5 s and the next pass would be at 30.5 s, just
// after the run ends, so exactly two answers are seen. In the last two cases the pause is raised
// to one second, which the answer count and the log line both confirm.
INSTANTIATE_TEST_SUITE_P(
    Cases, PendingLoadTest,
    ::testing::Values(
        // Asked at 0.5 s (answered at 12.5) and at the first pass after that, 15.5 s
        // (answered at 27.5); the passes between find the request out.
        PendingCase{"a slow answer is waited for", 5, 12, 30, 2, 2,
                    "Vrel:: Load timer: a pass every 5 s; a load unanswered for 30 s is sent "
                    "again."},
        // Never answered in the run: asked at 0.5 s, and again at the first pass past 30 s.
        PendingCase{"a lost request is sent again", 5, 1000, 40, 0, 0,
                    "Vrel:: No answer to the load of Default for over 30 s; asking again."},
        PendingCase{"no pause is one second", 0, 0, 10, 9, 11,
                    "Vrel:: AutoLoadDelay of 0 s is below 1 s; the load timer waits 1 s."},
        PendingCase{"a negative pause is one second", -3, 0, 10, 9, 11,
                    "Vrel:: AutoLoadDelay of -3 s is below 1 s; the load timer waits 1 s."}));

}  // namespace
