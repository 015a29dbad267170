// AdMobManager: the ad service. It configures and starts the SDK, creates one ad object per
// settings entry, loads them (once, or again and again on the load timer), and lets callers
// check, show and hide ads by placement name (exact, case-sensitive). Every event of every ad
// is written to the log and relayed to the manager's own events, always on the main thread:
// the ad objects hand the SDK's worker-thread answers over before they raise anything.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "platform/ads/ad_types.h"
#include "services/admob/admob_settings.h"

namespace Tamsel::AdMob {

class AppOpen;
class Banner;
class Interstitial;
class RewardedInterstitial;
class RewardedVideo;

class AdMobManager : public engine::Component, public engine::SingleInstance<AdMobManager> {
public:
    // The shortest pause between two load passes; a smaller AutoLoadDelay is raised to it.
    static constexpr float kMinAutoLoadDelay = 1;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Name = std::string;

    AdMobManager();
    ~AdMobManager() override;

    // Set at build time.
    AdMobSettings settings;
    // The local clock unless a test sets another; app-open ads made afterwards use it.
    void SetClock(Clock clock) { this->clock = std::move(clock); }
    // The device id registered in test mode; the platform's unless a test sets another.
    std::function<std::string()> deviceId;

    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds; }

    void CreateBanner(const std::string& name, const std::string& unitid, BannerPosition pos,
                      BannerType type, bool isAdaptive);
    void CreateAppOpen(const std::string& name, const std::string& unitid);
    void CreateInterstitial(const std::string& name, const std::string& unitid);
    void CreateRewardedInterstitial(const std::string& name, const std::string& unitid);
    void CreateRewardedVideo(const std::string& name, const std::string& unitid);

    void LoadBannerAds();
    void LoadInterstitialAds();
    void LoadRewardedInterstitialAds();
    void LoadRewardedVideoAds();

    bool ShowBanner(const std::string& name);
    void HideBanner(const std::string& name);
    bool ShowInterstitial(const std::string& name);
    bool ShowRewardedInterstitial(const std::string& name);
    bool ShowRewardedVideo(const std::string& name);

    bool IsReadyBanner(const std::string& name);
    bool IsReadyInterstitial(const std::string& name);
    bool IsReadyRewardedInterstitial(const std::string& name);
    bool IsReadyRewardedVideo(const std::string& name);

    // The SDK's standard size for a banner type; 320 x 50 for any unnamed value.
    static ads::AdSize GetAdSize(BannerType type);

    const std::vector<std::shared_ptr<AppOpen>>& AppOpenList() const { return appOpenList; }
    const std::vector<std::shared_ptr<Banner>>& BannerList() const { return bannerList; }
    const std::vector<std::shared_ptr<Interstitial>>& InterstitialList() const {
        return interstitialList;
    }
    const std::vector<std::shared_ptr<RewardedInterstitial>>& RewardedInterstitialList() const {
        return rewardedInterstitialList;
    }
    const std::vector<std::shared_ptr<RewardedVideo>>& RewardedVideoList() const {
        return rewardedVideoList;
    }

    engine::Event<> OnInitialized;

    engine::Event<Name> OnBannerLoaded;
    engine::Event<Name, std::string> OnBannerLoadFailed;
    engine::Event<Name> OnBannerShow;
    engine::Event<Name> OnBannerHide;
    engine::Event<Name, std::string, int64_t> OnBannerPaid;
    engine::Event<Name> OnBannerImpressionRecord;
    engine::Event<Name> OnBannerClicked;

    engine::Event<Name> OnAppOpenLoaded;
    engine::Event<Name, std::string> OnAppOpenLoadFailed;
    engine::Event<Name> OnAppOpenShow;
    engine::Event<Name, std::string> OnAppOpenShowFailed;
    engine::Event<Name> OnAppOpenClose;
    engine::Event<Name, std::string, int64_t> OnAppOpenPaid;
    engine::Event<Name> OnAppOpenImpressionRecord;
    engine::Event<Name> OnAppOpenClicked;

    engine::Event<Name> OnInterstitialLoaded;
    engine::Event<Name, std::string> OnInterstitialLoadFailed;
    engine::Event<Name> OnInterstitialShow;
    engine::Event<Name, std::string> OnInterstitialShowFailed;
    engine::Event<Name> OnInterstitialClose;
    engine::Event<Name, std::string, int64_t> OnInterstitialPaid;
    engine::Event<Name> OnInterstitialImpressionRecord;
    engine::Event<Name> OnInterstitialClicked;

    engine::Event<Name> OnRewardedInterstitialLoaded;
    engine::Event<Name, std::string> OnRewardedInterstitialLoadFailed;
    engine::Event<Name, std::string> OnRewardedInterstitialFailed;
    engine::Event<Name> OnRewardedInterstitialShow;
    engine::Event<Name> OnRewardedInterstitialClose;
    engine::Event<Name, double> OnRewardedInterstitialEarned;
    engine::Event<Name, std::string, int64_t> OnRewardedInterstitialPaid;
    engine::Event<Name> OnRewardedInterstitialImpressionRecord;
    engine::Event<Name> OnRewardedInterstitialClicked;

    engine::Event<Name> OnRewardedVideoLoaded;
    engine::Event<Name, std::string> OnRewardedVideoLoadFailed;
    engine::Event<Name> OnRewardedVideoShow;
    engine::Event<Name, std::string> OnRewardedVideoShowFailed;
    engine::Event<Name> OnRewardedVideoClose;
    engine::Event<Name, double> OnRewardedVideoEarned;
    engine::Event<Name, std::string, int64_t> OnRewardedVideoPaid;
    engine::Event<Name> OnRewardedVideoImpressionRecord;
    engine::Event<Name> OnRewardedVideoClicked;

private:
    void CreateViews();
    void InitializationComplete();
    engine::Routine LoadTimer();

    Clock clock;
    std::vector<std::string> testDeviceIds;
    std::vector<std::shared_ptr<AppOpen>> appOpenList;
    std::vector<std::shared_ptr<Banner>> bannerList;
    std::vector<std::shared_ptr<Interstitial>> interstitialList;
    std::vector<std::shared_ptr<RewardedInterstitial>> rewardedInterstitialList;
    std::vector<std::shared_ptr<RewardedVideo>> rewardedVideoList;
    bool isInitialized = false;
    bool initializeCalled = false;
};

}  // namespace Tamsel::AdMob
