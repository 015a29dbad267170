// The ads of the run, set up from the settings.
#include "scenes/ads_setup.h"

#include <random>

#include "engine/game_object.h"
#include "flow/game_settings.h"
#include "platform/ads/ad_network.h"
#include "services/ad_manager.h"
#include "services/admob/admob_manager.h"
#include "ui/theme/theme_manager.h"
#include "util/random.h"

namespace scenes {

void AddAds(engine::GameObject& managers, const GameSettings& settings) {
    const GameSettings section = settings.GetSection("Ads");

    auto* network = managers.AddComponent<ads::AdNetwork>();
    // The run's --seed fixes the network's fill decisions too.
    const auto fixed = Tamsel::Random::SeedOverride();
    network->Configure(ads::NetworkConfig::FromJson(section.GetJson("Network"), "Ads.Network"),
                       fixed ? *fixed : std::random_device{}());
    network->SetStyleProvider([] {
        ads::AdCardStyle style;
        if (const ThemeManager* theme = ThemeManager::Instance()) {
            style.background = theme->GetDefaultColor(false);
            style.foreground = theme->GetDefaultColor(true);
            style.accent = theme->GetColor(ColorType::SkyBlue);
        }
        return style;
    });

    auto* admob = managers.AddComponent<Tamsel::AdMob::AdMobManager>();
    admob->settings = Tamsel::AdMob::AdMobSettings::FromJson(section.GetJson("AdMob"), "Ads.AdMob");
    managers.AddComponent<AdManager>();
}

void FollowThemeInAds(ThemeManager& theme) {
    // Both live on the managers' object, so neither outlives the other.
    theme.OnUpdateTheme.Add([] {
        if (ads::AdNetwork* network = ads::AdNetwork::Instance()) {
            network->RefreshStyle();
        }
    });
}

}  // namespace scenes
