// Interstitial: one interstitial placement of the ad service.
#pragma once

#include "services/admob/full_screen_ad_object.h"

namespace Tamsel::AdMob {

// Adds a logging factory to the full-screen base and inherits loading, showing and events
// unchanged.
class Interstitial : public FullScreenAdObject<ads::InterstitialAd> {
public:
    static std::shared_ptr<Interstitial> Create(std::string name, const std::string& unitid) {
        engine::Debug::Log("Vrel:: Initialize Interstitial Ad: " + name);
        // The private constructor rules out make_shared; the shared_ptr made here is what gives
        // Load a usable weak_from_this.
        return std::shared_ptr<Interstitial>(new Interstitial(std::move(name), unitid));
    }

private:
    Interstitial(std::string name, const std::string& unitid)
        : FullScreenAdObject(std::move(name), unitid) {}
};

}  // namespace Tamsel::AdMob
