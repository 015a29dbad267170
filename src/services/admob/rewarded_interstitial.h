// RewardedInterstitial: one rewarded-interstitial placement of the ad service.
#pragma once

#include "services/admob/full_screen_ad_object.h"

namespace Tamsel::AdMob {

// Adds a payout to the full-screen base. For this ad type the base's Show passes the SDK a reward
// callback and brings the amount to the main thread, where RaiseEarned hands it to OnEarned
// together with the placement name.
class RewardedInterstitial : public FullScreenAdObject<ads::RewardedInterstitialAd> {
public:
    static std::shared_ptr<RewardedInterstitial> Create(std::string name,
                                                        const std::string& unitid) {
        engine::Debug::Log("Vrel:: Rewarded Interstitial Ad: " + name);
        return std::shared_ptr<RewardedInterstitial>(
            new RewardedInterstitial(std::move(name), unitid));
    }

    engine::Event<std::string, double> OnEarned;

    void Load() override {
        engine::Debug::Log("Vrel:: Rewarded Interstitial Ad Load.");
        // The base name is needed: a plain Load() would call this override again without end.
        FullScreenAdObject::Load();
    }

protected:
    void RaiseEarned(double amount) override { OnEarned.Invoke(Name, amount); }

private:
    RewardedInterstitial(std::string name, const std::string& unitid)
        : FullScreenAdObject(std::move(name), unitid) {}
};

}  // namespace Tamsel::AdMob
