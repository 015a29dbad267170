// FullScreenAd: what the app-open, interstitial, rewarded-interstitial and rewarded ads of the
// SDK stand-in share: load with a callback, can-show, show, destroy and the full-screen
// events. A loaded ad can be shown once; after its show starts (or fails) it reports that it
// can no longer be shown. Events are raised on the SDK's worker thread. A show hands the ad to
// the network's presenter, which reports back through the ad's PresentedAd side.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/presented_ad.h"
#include "platform/ads/sdk_event.h"

namespace ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd>, public PresentedAd {
public:
    FullScreenAd(AdFormat format, std::string unitId) : format(format), unitId(std::move(unitId)) {}
    ~FullScreenAd() override = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat Format() const override { return format; }
    const std::string& UnitId() const { return unitId; }
    bool CanShowAd() const { return showable.load(); }
    // Releases the ad: it can no longer be shown and raises nothing more.
    void Destroy();
    bool IsDestroyed() const override { return destroyed.load(); }

    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<AdError> OnAdFullScreenContentFailed;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;

protected:
    void ShowWithReward(std::function<void(Reward)> onReward);

    // Asks the network for an ad of `format`; the callback runs on the worker with the ad, or
    // with none and the error.
    template <class T>
    static void LoadAs(AdFormat format, const std::string& unitId, const AdRequest& request,
                       std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done);

private:
    bool TakeShow() override { return showable.exchange(false); }
    void ShowOpened(const AdValue& paid) override;
    void ShowFailed(const AdError& error) override { OnAdFullScreenContentFailed.Invoke(error); }
    void ShowClicked() override { OnAdClicked.Invoke(); }
    void ShowClosed() override { OnAdFullScreenContentClosed.Invoke(); }

    // Schedules the network's answer; `make` builds the ad when the request is filled.
    static void RequestLoad(
        AdFormat format, const std::string& unitId,
        std::function<std::shared_ptr<FullScreenAd>()> make,
        std::function<void(std::shared_ptr<FullScreenAd>, std::optional<LoadAdError>)> done);

    AdFormat format;
    std::string unitId;
    std::atomic<bool> showable{false};
    std::atomic<bool> destroyed{false};
};

template <class T>
void FullScreenAd::LoadAs(
    AdFormat format, const std::string& unitId, const AdRequest& /*request*/,
    std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done) {
    RequestLoad(
        format, unitId, [unitId] { return std::make_shared<T>(unitId); },
        [done = std::move(done)](std::shared_ptr<FullScreenAd> ad,
                                 std::optional<LoadAdError> error) {
            if (done) {
                done(std::static_pointer_cast<T>(std::move(ad)), std::move(error));
            }
        });
}

// The four kinds. Load's callback runs on the SDK's worker thread.
class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
    explicit AppOpenAd(std::string unitId) : FullScreenAd(AdFormat::AppOpen, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<AppOpenAd>(AdFormat::AppOpen, unitId, request, std::move(done));
    }
    void Show() { ShowWithReward(nullptr); }
};

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
    explicit InterstitialAd(std::string unitId)
        : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<InterstitialAd>(AdFormat::Interstitial, unitId, request, std::move(done));
    }
    void Show() { ShowWithReward(nullptr); }
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<RewardedAd>(AdFormat::Rewarded, unitId, request, std::move(done));
    }
    // `onUserEarnedReward` runs on the worker when the player has watched to the end.
    void Show(std::function<void(Reward)> onUserEarnedReward) {
        ShowWithReward(std::move(onUserEarnedReward));
    }
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<LoadAdError>)>;
    explicit RewardedInterstitialAd(std::string unitId)
        : FullScreenAd(AdFormat::RewardedInterstitial, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, unitId, request,
                                       std::move(done));
    }
    void Show(std::function<void(Reward)> onUserEarnedReward) {
        ShowWithReward(std::move(onUserEarnedReward));
    }
};

}  // namespace ads
