// RewardedVideo: one rewarded-video placement of the ad service. Showing it pays through
// OnEarned(Name, amount) once the player has watched it.
#pragma once

#include "services/admob/full_screen_ad_object.h"

namespace Tamsel::AdMob {

class RewardedVideo : public FullScreenAdObject<ads::RewardedAd> {
public:
    static std::shared_ptr<RewardedVideo> Create(std::string name, const std::string& unitid) {
        engine::Debug::Log("Vrel:: Initialize Rewarded Video Ad: " + name);
        return std::shared_ptr<RewardedVideo>(new RewardedVideo(std::move(name), unitid));
    }

    engine::Event<std::string, double> OnEarned;

protected:
    void RaiseEarned(double amount) override { OnEarned.Invoke(Name, amount); }

private:
    RewardedVideo(std::string name, const std::string& unitid)
        : FullScreenAdObject(std::move(name), unitid) {}
};

}  // namespace Tamsel::AdMob
