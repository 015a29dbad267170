// The "ads" automation state, read from the ad service and the ad network on every answer.
#include "services/ads_automation.h"

#include <cmath>

#include "engine/automation.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/ad_network.h"
#include "services/admob/admob_manager.h"
#include "services/admob/app_open.h"
#include "services/admob/banner.h"
#include "services/admob/interstitial.h"
#include "services/admob/rewarded_interstitial.h"
#include "services/admob/rewarded_video.h"

using nlohmann::ordered_json;
using Tamsel::AdMob::AdMobManager;

namespace {

// Appends one kind-and-name object per ready ad, in list order, so two ready placements of one
// kind give two entries. Ads that are not ready leave no trace.
template <class List>
void AddLoaded(ordered_json& loaded, const char* kind, const List& list) {
    for (const auto& ad : list) {
        if (ad->IsReady()) {
            loaded.push_back({{"kind", kind}, {"name", ad->Name}});
        }
    }
}

// Finds the placement behind the ad on screen by pointer identity, never by name. Either the ad's
// current view or the one it last showed may match. The result points into the ad object itself,
// so it must be used while that ad lives; null means no placement in this list matches.
template <class List>
const std::string* NameShowing(const List& list, const ads::PresentedAd* showing) {
    for (const auto& ad : list) {
        if (ad->View().get() == showing || ad->LastShown() == showing) {
            return &ad->Name;
        }
    }
    return nullptr;
}

ordered_json Showing(const AdMobManager* admob) {
    const ads::AdNetwork* network = ads::AdNetwork::Instance();
    // No network and no card on screen are treated alike: both give JSON null.
    const ads::AdCard* card = network != nullptr ? network->ShowingCard() : nullptr;
    if (card == nullptr) {
        return nullptr;
    }
    const ads::PresentedAd* ad = network->ShowingAd();
    // The card's own format name and an empty placement name are the fallback when no list below
    // claims the ad.
    std::string kind = ads::AdFormatName(card->Format());
    std::string name;
    if (admob != nullptr && ad != nullptr) {
        struct Kind {
            const char* kind;
            const std::string* name;
        };
        const Kind kinds[] = {
            {"AppOpen", NameShowing(admob->AppOpenList(), ad)},
            {"Interstitial", NameShowing(admob->InterstitialList(), ad)},
            {"RewardedInterstitial", NameShowing(admob->RewardedInterstitialList(), ad)},
            {"RewardedVideo", NameShowing(admob->RewardedVideoList(), ad)},
        };
        // The first list with a match wins and replaces both fallback values.
        for (const Kind& k : kinds) {
            if (k.name != nullptr) {
                kind = k.kind;
                name = *k.name;
                break;
            }
        }
    }
    // The countdown is rounded to two decimals: 4.5678 becomes 456.78, then 457, then 4.57.
    return {{"kind", kind},
            {"name", name},
            {"remaining", std::round(card->Remaining() * 100) / 100},
            {"closable", card->Closable()}};
}

}  // namespace

// Without an ad manager the answer still has all four keys: not initialised, an empty loaded
// array, no visible banner. The showing part is still asked of the network.
ordered_json AdsAutomationState() {
    const AdMobManager* admob = AdMobManager::Instance();
    ordered_json loaded = ordered_json::array();
    bool bannerVisible = false;
    if (admob != nullptr) {
        AddLoaded(loaded, "Banner", admob->BannerList());
        AddLoaded(loaded, "AppOpen", admob->AppOpenList());
        AddLoaded(loaded, "Interstitial", admob->InterstitialList());
        AddLoaded(loaded, "RewardedInterstitial", admob->RewardedInterstitialList());
        AddLoaded(loaded, "RewardedVideo", admob->RewardedVideoList());
        for (const auto& banner : admob->BannerList()) {
            // One visible banner is enough. The view is tested first because a banner may have
            // none.
            bannerVisible = bannerVisible || (banner->View() && banner->View()->IsVisible());
        }
    }
    ordered_json out;
    out["initialized"] = admob != nullptr && admob->IsInitialized();
    out["loaded"] = std::move(loaded);
    out["showing"] = Showing(admob);
    out["bannerVisible"] = bannerVisible;
    return out;
}

void AddAdsAutomationState(engine::Automation& automation) {
    automation.AddState("ads", &AdsAutomationState);
}
