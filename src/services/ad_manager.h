// AdManager: the game's only door to advertising and the home of its rules for ads: an
// interstitial between levels from level 11 on after every second cleared level, a banner
// while the options window is open, a rewarded video that recharges the hints, the music
// paused while a full-screen ad covers the game, and a message box when no rewarded video can
// be shown. It raises OnChargeHintEarned for the play screen when the hint reward came.
// Holds no state of the game: the counter it advances is handed in by the caller.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/single_instance.h"

class OptionController;
namespace Tamsel::AdMob {
class AdMobManager;
}

class AdManager : public engine::Component, public engine::SingleInstance<AdManager> {
public:
    static constexpr const char* kDefaultName = "Default";
    static constexpr const char* kChargeHintName = "Charge_Hint";
    // Levels up to this number never count towards the between-levels interstitial.
    static constexpr int32_t kFreeLevels = 10;

    AdManager() : engine::Component(false) {}

    // Starts the ad service; first of all managers. Also follows the options window for its
    // banner.
    void Initialize();

    // The between-levels rule for the level just finished: a level above kFreeLevels adds one
    // to `playCount` (the run's counter, owned by the caller), and every even count asks for
    // the "Default" interstitial.
    void ShowEndGameAds(int32_t selectedLevel, int32_t& playCount);
    void ShowBanner(const std::string& name);
    void HideBanner(const std::string& name);
    void ShowInterstitialAd(const std::string& name);
    void ShowRewardAd(const std::string& name);

    // The "Charge_Hint" reward was earned; the play screen refills the hints.
    engine::Event<> OnChargeHintEarned;

    // Listeners on the ad service's events.
    void OnClosed(const std::string& name);
    void OnFailed(const std::string& name, const std::string& reason);
    void OnShowRewardAdFailed(const std::string& name, const std::string& reason);
    void RewardEarned(const std::string& name, double amount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void ShowNotReadyMessage();
    void FollowOptions();
    void LeaveOptions();

    engine::Ref<Tamsel::AdMob::AdMobManager> joined;
    engine::EventToken interstitialClose = 0;
    engine::EventToken interstitialShowFailed = 0;
    engine::EventToken rewardedVideoClose = 0;
    engine::EventToken rewardedVideoShowFailed = 0;
    engine::EventToken rewardedVideoEarned = 0;

    engine::Ref<OptionController> options;
    engine::EventToken optionsOpened = 0;
    engine::EventToken optionsClosed = 0;
    engine::EventToken optionsLeft = 0;
};
