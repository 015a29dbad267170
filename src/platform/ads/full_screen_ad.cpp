// FullScreenAd: loads ask the network, shows hand the ad to the network's presenter.
#include "platform/ads/full_screen_ad.h"

#include "engine/debug.h"
#include "platform/ads/ad_network.h"

namespace ads {

// Only flips flags; the object itself lives as long as someone shares it.
void FullScreenAd::Destroy() {
    destroyed = true;
    showable = false;
}

void FullScreenAd::ShowOpened(const AdValue& paid) {
    OnAdFullScreenContentOpened.Invoke();
    OnAdImpressionRecorded.Invoke();
    OnAdPaid.Invoke(paid);
}

// Does not check showable here: the presenter claims the show through TakeShow, whose atomic
// exchange succeeds once per load. The ad must be owned by a shared_ptr, or shared_from_this
// throws.
void FullScreenAd::ShowWithReward(std::function<void(Reward)> onReward) {
    if (destroyed) {
        return;
    }
    AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        engine::Debug::LogWarning("Ads:: No ad network in this run; the ad cannot be shown.");
        return;
    }
    network->Present(shared_from_this(), std::move(onReward));
}

// Without a network, `done` is never called. Otherwise the outcome is chosen now and reported
// after the load latency.
void FullScreenAd::RequestLoad(
    AdFormat format, const std::string& unitId, std::function<std::shared_ptr<FullScreenAd>()> make,
    std::function<void(std::shared_ptr<FullScreenAd>, std::optional<LoadAdError>)> done) {
    AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        engine::Debug::LogWarning(std::string("Ads:: No ad network in this run; the ") +
                                  AdFormatName(format) + " request is dropped.");
        return;
    }
    const NetworkConfig& config = network->Config();
    std::shared_ptr<FullScreenAd> ad;
    std::string error;
    if (unitId.empty()) {
        error = "Invalid ad unit id.";
    } else if (network->Decide(config.fillRate)) {
        // The ad exists from here but cannot be shown until the answer sets showable.
        ad = make();
    } else {
        error = config.failureMessage;
    }
    network->Schedule(
        config.loadLatency,
        [ad] {
            if (ad) {
                ad->showable = true;
            }
        },
        [ad, error, done = std::move(done)] {
            // The caller gets either an ad and no error, or a null ad and the error chosen above.
            if (ad) {
                done(ad, std::nullopt);
            } else {
                done(nullptr, LoadAdError{{error}});
            }
        });
}

}  // namespace ads
