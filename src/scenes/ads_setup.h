// The ads of the run: the simulated ad network with its look in the theme, the ad service
// with the placements of the settings, and the ad policy, on the managers' object.
#pragma once

class GameSettings;
class ThemeManager;
namespace engine {
class GameObject;
}

namespace scenes {

// The "Ads" section of the settings: "AdMob" (the ad service's placements) and "Network"
// (how the simulated network behaves).
void AddAds(engine::GameObject& managers, const GameSettings& settings);
// Banners on screen take the new colours whenever the theme changes.
void FollowThemeInAds(ThemeManager& theme);

}  // namespace scenes
