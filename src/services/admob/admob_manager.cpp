// AdMobManager: start-up of the SDK, the ad objects by kind, the load passes, the look-ups by
// name and the relay of every ad event to the log and the manager's events.
#include "services/admob/admob_manager.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "engine/debug.h"
#include "engine/system_info.h"
#include "platform/ads/mobile_ads.h"
#include "services/admob/admob_text.h"
#include "services/admob/app_open.h"
#include "services/admob/banner.h"
#include "services/admob/interstitial.h"
#include "services/admob/rewarded_interstitial.h"
#include "services/admob/rewarded_video.h"

namespace Tamsel::AdMob {
namespace {

using M = AdMobManager;
using Name = AdMobManager::Name;

// Seconds as a person writes them: "5", "0.5", "30".
std::string SecondsText(double seconds) {
    // The stream's default format drops trailing zeros, where std::to_string would turn 5 into
    // "5.000000".
    std::ostringstream out;
    out << seconds;
    return out.str();
}

// One relayed event: the manager event it feeds and the line it logs first.
template <class... A>
struct Relay {
    // A pointer to member and not to an event, so the tables below can be compile-time constants
    // that hold for whichever manager is passed to Wire.
    engine::Event<A...> M::*event;
    const char* line;
};
using NameRelay = Relay<Name>;
using ReasonRelay = Relay<Name, std::string>;
using PaidRelay = Relay<Name, std::string, int64_t>;
using EarnedRelay = Relay<Name, double>;

// One table of this shape serves each full-screen kind through WireFullScreen. The tables fill it
// by position, and several slots share a type, so two swapped rows would still compile and send an
// event to the wrong listeners. Keep the rows in the order of these fields.
struct FullScreenRelays {
    NameRelay loaded;
    ReasonRelay loadFailed;
    NameRelay show;
    ReasonRelay showFailed;
    NameRelay close;
    PaidRelay paid;
    NameRelay impression;
    NameRelay clicked;
    EarnedRelay earned;  // rewarded kinds only
};

// The last, null pair is the earned slot. WireFullScreen reads that slot only for ad types that
// have an OnEarned event; giving such a type this table would make its handler use a null member
// pointer.
constexpr FullScreenRelays kAppOpenRelays{
    {&M::OnAppOpenLoaded, "Vrel:: AppOpen Ad Loaded: {0}"},
    {&M::OnAppOpenLoadFailed, "Vrel:: AppOpen Ad Load Failed: {0} - {1}"},
    {&M::OnAppOpenShow, "Vrel:: AppOpen Ad Show: {0}"},
    {&M::OnAppOpenShowFailed, "Vrel:: AppOpen Ad Show Failed: {0} - {1}"},
    {&M::OnAppOpenClose, "Vrel:: AppOpen Ad Close: {0}"},
    {&M::OnAppOpenPaid, "Vrel:: AppOpen Ad Paid: {0} - {1} - {2}"},
    {&M::OnAppOpenImpressionRecord, "Vrel:: AppOpen Ad Impression Recorded: {0}"},
    {&M::OnAppOpenClicked, "Vrel:: AppOpen Ad Clicked: {0}"},
    {nullptr, nullptr},
};

// Interstitials give no reward, so the earned slot is null here too.
constexpr FullScreenRelays kInterstitialRelays{
    {&M::OnInterstitialLoaded, "Vrel:: Interstitial Ad Loaded: {0}"},
    {&M::OnInterstitialLoadFailed, "Vrel:: Interstitial Ad Load Failed: {0} - {1}"},
    {&M::OnInterstitialShow, "Vrel:: Interstitial Ad Show: {0}"},
    {&M::OnInterstitialShowFailed, "Vrel:: Interstitial Ad Show Failed: {0} - {1}"},
    {&M::OnInterstitialClose, "Vrel:: Interstitial Ad Close: {0}"},
    {&M::OnInterstitialPaid, "Vrel:: Interstitial Ad Paid: {0} - {1} - {2}"},
    {&M::OnInterstitialImpressionRecord, "Vrel:: Interstitial Ad Impression Recorded: {0}"},
    {&M::OnInterstitialClicked, "Vrel:: Interstitial Ad Clicked: {0}"},
    {nullptr, nullptr},
};

// The fourth row, the failed show, feeds OnRewardedInterstitialFailed; its name lacks the "Show"
// that the same event has for the other kinds.
constexpr FullScreenRelays kRewardedInterstitialRelays{
    {&M::OnRewardedInterstitialLoaded, "Vrel:: Reward Interstitial Ad Loaded: {0}"},
    {&M::OnRewardedInterstitialLoadFailed, "Vrel:: Reward Interstitial Ad Load Failed: {0} - {1}"},
    {&M::OnRewardedInterstitialShow, "Vrel:: Reward Interstitial Ad Show: {0}"},
    {&M::OnRewardedInterstitialFailed, "Vrel:: Reward Interstitial Ad Failed: {0} - {1}"},
    {&M::OnRewardedInterstitialClose, "Vrel:: Reward Interstitial Ad Close: {0}"},
    {&M::OnRewardedInterstitialPaid, "Vrel:: Reward Interstitial Ad Paid: {0} - {1} - {2}"},
    {&M::OnRewardedInterstitialImpressionRecord,
     "Vrel:: Reward Interstitial Ad Impression Recorded: {0}"},
    {&M::OnRewardedInterstitialClicked, "Vrel:: Reward Interstitial Ad Clicked: {0}"},
    {&M::OnRewardedInterstitialEarned, "Vrel:: Reward Interstitial Ad Earned: {0} - {1}"},
};

// AdManager listens to the close, show-failed and earned events of this table, to handle the music
// and the hint reward.
constexpr FullScreenRelays kRewardedVideoRelays{
    {&M::OnRewardedVideoLoaded, "Vrel:: Reward Video Ad Loaded: {0}"},
    {&M::OnRewardedVideoLoadFailed, "Vrel:: Reward Video Ad Load Failed: {0} - {1}"},
    {&M::OnRewardedVideoShow, "Vrel:: Reward Video Ad Show: {0}"},
    {&M::OnRewardedVideoShowFailed, "Vrel:: Reward Video Ad Show Failed: {0} - {1}"},
    {&M::OnRewardedVideoClose, "Vrel:: Reward Video Ad Close: {0}"},
    {&M::OnRewardedVideoPaid, "Vrel:: Reward Video Ad Paid: {0} - {1} - {2}"},
    {&M::OnRewardedVideoImpressionRecord, "Vrel:: Reward Video Ad Impression Recorded: {0}"},
    {&M::OnRewardedVideoClicked, "Vrel:: Reward Video Ad Clicked: {0}"},
    // The one line that puts a plain space between name and amount.
    {&M::OnRewardedVideoEarned, "Vrel:: Reward Video Ad Earned: {0} {1}"},
};

// Banners are shown and hidden within the screen and not opened and closed over it, so they have a
// hide slot and none for a failed show, a close or a reward.
struct BannerRelays {
    NameRelay loaded;
    ReasonRelay loadFailed;
    NameRelay show;
    NameRelay hide;
    PaidRelay paid;
    NameRelay impression;
    NameRelay clicked;
};

// Filled by position like the full-screen tables, in the order of the BannerRelays fields.
constexpr BannerRelays kBannerRelays{
    {&M::OnBannerLoaded, "Vrel:: Banner Ad Loaded: {0}"},
    {&M::OnBannerLoadFailed, "Vrel:: Banner Ad Load Failed: {0} => {1}"},
    {&M::OnBannerShow, "Vrel:: Banner Ad Show: {0}"},
    {&M::OnBannerHide, "Vrel:: Banner Ad Hide: {0}"},
    {&M::OnBannerPaid, "Vrel:: Banner Ad Paid: {0} - {1} - {2}"},
    {&M::OnBannerImpressionRecord, "Vrel:: Banner Ad Impression Recorded: {0}"},
    {&M::OnBannerClicked, "Vrel:: Banner Ad Clicked: {0}"},
};

// Tied to the manager: an ad still held elsewhere after the manager went relays nothing.
template <class... A>
void Wire(M& manager, engine::Event<A...>& source, const Relay<A...>& relay) {
    // The relay is copied into the handler, which therefore does not depend on the caller's
    // reference. The log line is written first and whether or not anyone listens; only the
    // manager's own event is skipped when it has no listeners. The arguments are passed on as they
    // are and not moved, because both the log and the event need them.
    source.Add(&manager, [relay](M& m, A... args) {
        engine::Debug::Log(Format(relay.line, args...));
        engine::Event<A...>& target = m.*relay.event;
        if (target.HasListeners()) {
            target.Invoke(args...);
        }
    });
}

// Maps the common event names of an ad object to the slots of its table. The ad's "open" events
// become the manager's "show" events: OnOpenSuccess feeds show, OnOpenFailed feeds showFailed and
// OnOpenClosed feeds close.
template <class Ad>
void WireFullScreen(M& manager, Ad& ad, const FullScreenRelays& r) {
    Wire(manager, ad.OnLoaded, r.loaded);
    Wire(manager, ad.OnLoadFailed, r.loadFailed);
    Wire(manager, ad.OnOpenSuccess, r.show);
    Wire(manager, ad.OnOpenFailed, r.showFailed);
    Wire(manager, ad.OnOpenClosed, r.close);
    Wire(manager, ad.OnPaidEvent, r.paid);
    Wire(manager, ad.OnImpressionRecord, r.impression);
    Wire(manager, ad.OnClicked, r.clicked);
    // Decided at compile time for each ad type, so types without OnEarned still compile and their
    // null earned slot is left unread.
    if constexpr (requires { ad.OnEarned; }) {
        Wire(manager, ad.OnEarned, r.earned);
    }
}

// "not ready" for every ad of this name that is not ready, then "not found" unless one is.
template <class List>
bool IsReadyIn(const List& list, const std::string& name, const char* notReady,
               const char* notFound) {
    // With two unready ads of one name the log gets two "not ready" lines and then the "not found"
    // line. A ready ad ends the search at once, and later ones of that name are not looked at.
    for (const auto& ad : list) {
        if (ad->Name != name) {
            continue;
        }
        if (ad->IsReady()) {
            return true;
        }
        engine::Debug::Log(notReady + name);
    }
    engine::Debug::Log(notFound + name);
    return false;
}

// The result says that an ad of this name exists and was asked to show, not that it opened; a
// failure to open arrives later through the relayed events. With duplicate names the one created
// first is used.
template <class List>
bool ShowFirstIn(const List& list, const std::string& name) {
    for (const auto& ad : list) {
        if (ad->Name == name) {
            ad->Show();
            return true;
        }
    }
    return false;
}

// Asks every ad that is not ready, unless its last request is still out and not overdue.
template <class List>
void LoadUnready(const List& list) {
    for (const auto& ad : list) {
        if (ad->IsReady()) {
            continue;
        }
        // Three cases remain for an unready ad. With no request out it is loaded; with one out and
        // still in time it is left alone, so frequent passes do not pile up requests; with one
        // overdue a warning is logged and it is loaded again. Without that last case a lost answer
        // would block the ad for good.
        if (ad->Pending().IsOut()) {
            if (!ad->Pending().IsOverdue()) {
                continue;
            }
            engine::Debug::LogWarning("Vrel:: No answer to the load of " + ad->Name + " for over " +
                                      SecondsText(PendingLoad::kTimeoutSeconds) +
                                      " s; asking again.");
        }
        ad->Load();
    }
}

}  // namespace

// The device id and the time come from replaceable functions and are not read here: the id is
// asked for in Initialize, and the clock is handed to each app-open ad. The test device list
// starts with one fixed entry, and Initialize adds to it.
AdMobManager::AdMobManager()
    : engine::Component(false),
      deviceId([] { return engine::SystemInfo::DeviceUniqueIdentifier(); }),
      clock([] { return std::chrono::system_clock::now(); }),
      testDeviceIds{"SIMULATOR"} {}

// Defaulted here, where the includes above make the ad classes complete.
AdMobManager::~AdMobManager() = default;

// The order matters: test devices, then the request configuration, then the ad objects, then the
// SDK start. The call returns before the SDK has answered; isInitialized becomes true only in
// InitializationComplete.
void AdMobManager::Initialize() {
    if (initializeCalled) {
        engine::Debug::LogWarning("Vrel:: AdMobManager is initialised once; the call is ignored.");
        return;
    }
    // Set before any work, so a second call is turned away even while the SDK is still starting.
    // Otherwise CreateViews would fill the lists twice.
    initializeCalled = true;
    isInitialized = false;
    if (settings.IsTestMode) {
        // An empty deviceId function counts as an empty id, and an empty id is not added.
        const std::string id = UpperCase(deviceId ? deviceId() : std::string());
        if (!id.empty()) {
            testDeviceIds.push_back(Trimmed(id));
        }
    }
    for (const std::string& id : settings.TestDeviceIds) {
        // Skips ids already in the list, such as this device's own id from test mode. The
        // comparison is exact, so the same id in lower case would be added as a second entry.
        if (std::find(testDeviceIds.begin(), testDeviceIds.end(), id) == testDeviceIds.end()) {
            testDeviceIds.push_back(id);
        }
    }
    ads::RequestConfiguration configuration;
    // Cast by number, so the values of the settings' enum have to match those of the SDK's enum.
    configuration.tagForChildDirectedTreatment =
        static_cast<ads::TagForChildDirectedTreatment>(static_cast<int32_t>(settings.ChildTag));
    configuration.testDeviceIds = testDeviceIds;
    // Set before the SDK starts and before any load, so the first requests already carry the child
    // tag and the test devices.
    ads::MobileAds::SetRequestConfiguration(configuration);

    // The ads exist and are wired before the SDK starts, so the first load pass finds full lists
    // and its events are relayed.
    CreateViews();

    // The SDK answers on its worker; the manager is looked up only on the main thread.
    ads::MobileAds::Initialize(
        [complete = engine::Bound(this, [](AdMobManager& m) { m.InitializationComplete(); })](
            ads::InitializationStatus) { ads::MobileAdsEventExecutor::ExecuteInUpdate(complete); });
}

// Only the Android unit ids are read. The order of the settings becomes the order of the lists,
// which decides which of several ads with one name ShowFirstIn picks.
void AdMobManager::CreateViews() {
    for (const BannerData& b : settings.BannerList) {
        CreateBanner(b.Name, b.UnitId.Android, b.AdPosition, b.AdSize, b.IsAdaptiveBanner);
    }
    for (const AppOpenData& a : settings.AppOpenList) {
        CreateAppOpen(a.Name, a.UnitId.Android);
    }
    for (const InterstitialData& i : settings.InterstitialList) {
        CreateInterstitial(i.Name, i.UnitId.Android);
    }
    for (const RewardInterstitialData& r : settings.RewardInterstitialList) {
        CreateRewardedInterstitial(r.Name, r.UnitId.Android);
    }
    for (const RewardVideoData& r : settings.RewardVideoList) {
        CreateRewardedVideo(r.Name, r.UnitId.Android);
    }
}

// Runs on the main thread, through the SDK's event executor. With automatic loading the timer
// makes the first pass and the later ones; without it there is one pass here, and further loads
// are up to the callers of the Load methods.
void AdMobManager::InitializationComplete() {
    engine::Debug::Log("Vrel:: Admob Initialization complete.");
    if (settings.IsAutoLoad) {
        StartCoroutine(LoadTimer());
    } else {
        LoadBannerAds();
        LoadInterstitialAds();
        LoadRewardedInterstitialAds();
        LoadRewardedVideoAds();
    }
    // Set before the event, so a listener that checks the flag already finds it true.
    isInitialized = true;
    OnInitialized.Invoke();
}

// The delay is read once at the start, so a change to the settings later does not reach a timer
// that is running.
engine::Routine AdMobManager::LoadTimer() {
    // A pause under a second would ask the network every few frames.
    float delay = settings.AutoLoadDelay;
    // Written as a negated comparison so that NaN is caught as well: any comparison with NaN is
    // false, which makes this condition true and puts the minimum in its place.
    if (!(delay >= kMinAutoLoadDelay)) {
        engine::Debug::LogWarning("Vrel:: AutoLoadDelay of " + SecondsText(delay) + " s is below " +
                                  SecondsText(kMinAutoLoadDelay) + " s; the load timer waits " +
                                  SecondsText(kMinAutoLoadDelay) + " s.");
        delay = kMinAutoLoadDelay;
    }
    engine::Debug::Log("Vrel:: Load timer: a pass every " + SecondsText(delay) +
                       " s; a load unanswered for " + SecondsText(PendingLoad::kTimeoutSeconds) +
                       " s is sent again.");
    // The pass comes before the wait, so the first loads do not sit out a full delay. The loop has
    // no end of its own and lasts as long as the coroutine does. Passes are cheap when nothing is
    // due, since LoadUnready skips ready ads and those still waiting for an answer.
    for (;;) {
        LoadBannerAds();
        LoadInterstitialAds();
        LoadRewardedInterstitialAds();
        LoadRewardedVideoAds();
        co_await engine::WaitForSeconds{delay};
    }
}

// A type without a case of its own gets the standard banner size.
ads::AdSize AdMobManager::GetAdSize(BannerType type) {
    switch (type) {
        case BannerType::MediumRectangle:
            return ads::AdSize::MediumRectangle;
        case BannerType::IABBanner:
            return ads::AdSize::IABBanner;
        case BannerType::Leaderboard:
            return ads::AdSize::Leaderboard;
        default:
            return ads::AdSize::Banner;
    }
}

// The position is passed on by number, so the two position enums must agree in their values. The
// banner is wired before it joins the list, so no load pass can reach one whose events go nowhere.
void AdMobManager::CreateBanner(const std::string& name, const std::string& unitid,
                                BannerPosition pos, BannerType type, bool isAdaptive) {
    auto ad = Banner::Create(name, unitid, static_cast<ads::AdPosition>(static_cast<int32_t>(pos)),
                             GetAdSize(type), isAdaptive);
    const BannerRelays& r = kBannerRelays;
    Wire(*this, ad->OnLoaded, r.loaded);
    Wire(*this, ad->OnLoadFailed, r.loadFailed);
    Wire(*this, ad->OnShow, r.show);
    Wire(*this, ad->OnHide, r.hide);
    Wire(*this, ad->OnPaidEvent, r.paid);
    Wire(*this, ad->OnImpressionRecord, r.impression);
    Wire(*this, ad->OnClicked, r.clicked);
    bannerList.push_back(std::move(ad));
    engine::Debug::Log("Vrel:: CreateBanner: " + unitid);
}

void AdMobManager::CreateAppOpen(const std::string& name, const std::string& unitid) {
    // Of the ad kinds created here, only this one is given the manager's clock.
    auto ad = AppOpen::Create(name, unitid, clock);
    WireFullScreen(*this, *ad, kAppOpenRelays);
    // Subscribed after the wiring, so that whatever the ad does on a change of the app's state is
    // already relayed.
    ad->SubscribeAppState();
    appOpenList.push_back(std::move(ad));
    engine::Debug::Log("Vrel:: CreateAppOpen: " + unitid);
}

// Interstitials under one name may be created more than once; each gets its own wiring, and its
// events carry the name and not the unit id.
void AdMobManager::CreateInterstitial(const std::string& name, const std::string& unitid) {
    auto ad = Interstitial::Create(name, unitid);
    WireFullScreen(*this, *ad, kInterstitialRelays);
    interstitialList.push_back(std::move(ad));
    engine::Debug::Log("Vrel:: CreateInterstitial: " + unitid);
}

// Unlike the two kinds above, the table has a reward row, so an earned reward reaches the
// manager's event with its amount.
void AdMobManager::CreateRewardedInterstitial(const std::string& name, const std::string& unitid) {
    auto ad = RewardedInterstitial::Create(name, unitid);
    WireFullScreen(*this, *ad, kRewardedInterstitialRelays);
    rewardedInterstitialList.push_back(std::move(ad));
    engine::Debug::Log("Vrel:: CreateRewardedInterstitial: " + unitid);
}

// Wired with its reward row as well; AdManager turns that event into the hint recharge.
void AdMobManager::CreateRewardedVideo(const std::string& name, const std::string& unitid) {
    auto ad = RewardedVideo::Create(name, unitid);
    WireFullScreen(*this, *ad, kRewardedVideoRelays);
    rewardedVideoList.push_back(std::move(ad));
    engine::Debug::Log("Vrel:: CreateRewardedVideo: " + unitid);
}

// This and the three methods below may be called at any time between timer passes: ads that are
// ready or still waiting in time are left as they are.
void AdMobManager::LoadBannerAds() {
    LoadUnready(bannerList);
}
void AdMobManager::LoadInterstitialAds() {
    LoadUnready(interstitialList);
}
void AdMobManager::LoadRewardedInterstitialAds() {
    LoadUnready(rewardedInterstitialList);
}
void AdMobManager::LoadRewardedVideoAds() {
    LoadUnready(rewardedVideoList);
}

// True means that a banner of this name was asked to show. Readiness is not tested here, so
// callers ask IsReadyBanner first, as AdManager does.
bool AdMobManager::ShowBanner(const std::string& name) {
    return ShowFirstIn(bannerList, name);
}

// Hides every banner with the name, while ShowBanner shows only the first. An unknown name does
// nothing and logs nothing.
void AdMobManager::HideBanner(const std::string& name) {
    for (const auto& banner : bannerList) {
        if (banner->Name == name) {
            banner->Hide();
        }
    }
}

// AdManager pauses the music on a true result and relies on the later close or show-failed event
// to resume it.
bool AdMobManager::ShowInterstitial(const std::string& name) {
    return ShowFirstIn(interstitialList, name);
}
bool AdMobManager::ShowRewardedInterstitial(const std::string& name) {
    return ShowFirstIn(rewardedInterstitialList, name);
}
// A false result means that the name is unknown; AdManager then shows its "not ready" message.
bool AdMobManager::ShowRewardedVideo(const std::string& name) {
    return ShowFirstIn(rewardedVideoList, name);
}

// Not a silent query: each call that finds no ready banner writes to the log, so it is better
// asked just before a show than on every frame.
bool AdMobManager::IsReadyBanner(const std::string& name) {
    return IsReadyIn(bannerList, name,
                     "Vrel:: Banner Ad not ready: ", "Vrel:: Could not found banner name: ");
}
bool AdMobManager::IsReadyInterstitial(const std::string& name) {
    return IsReadyIn(interstitialList, name, "Vrel:: Interstitial Ad not ready: ",
                     "Vrel:: Could not found interstitial name: ");
}
bool AdMobManager::IsReadyRewardedInterstitial(const std::string& name) {
    return IsReadyIn(rewardedInterstitialList, name, "Vrel:: Rewarded Interstitial Ad not ready: ",
                     "Vrel:: Could not found reward interstitial name: ");
}
// The log tells an unready ad from a wrong name: an unready one leaves its own "not ready" line
// ahead of the "not found" line, an unknown name leaves the second line alone.
bool AdMobManager::IsReadyRewardedVideo(const std::string& name) {
    return IsReadyIn(rewardedVideoList, name, "Vrel:: Rewarded Video Ad not ready: ",
                     "Vrel:: Could not found reward video name: ");
}

}  // namespace Tamsel::AdMob
