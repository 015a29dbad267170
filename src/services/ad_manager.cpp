// AdManager: the ad policy over the ad service.
#include "services/ad_manager.h"

#include "engine/debug.h"
#include "platform/localization/localization.h"
#include "services/admob/admob_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/option_controller.h"
#include "ui/windows/message_controller.h"
#include "util/common.h"

using Tamsel::AdMob::AdMobManager;

namespace {

// Without an audio manager this does nothing, so ads work in a run that has no music.
void PauseMusic() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PauseMusic();
    }
}

// Resume obeys the music option itself, so the policy never checks it.
void ResumeMusic() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ResumeMusic();
    }
}

}  // namespace

// The options window is followed even when there is no ad service. The window must exist by now,
// because FollowOptions looks it up once, here.
void AdManager::Initialize() {
    engine::Debug::Log("Initialize AdManager...");
    if (AdMobManager* admob = AdMobManager::Instance()) {
        admob->Initialize();
    } else {
        engine::Debug::LogWarning("AdManager:: No ad service in this run; no ads are shown.");
    }
    FollowOptions();
}

// Levels up to kFreeLevels leave the counter as it was. From 0, finishing level 11 makes it 1,
// which is odd, so no ad is asked for; finishing level 12 makes it 2 and asks for one.
void AdManager::ShowEndGameAds(int32_t selectedLevel, int32_t& playCount) {
    if (selectedLevel <= kFreeLevels) {
        return;
    }
    // Wraps instead of overflowing; the parity rule holds across the wrap.
    playCount = static_cast<int32_t>(static_cast<uint32_t>(playCount) + 1u);
    if (Tamsel::Common::IsOdd(playCount)) {
        return;
    }
    ShowInterstitialAd(kDefaultName);
}

void AdManager::ShowBanner(const std::string& name) {
    AdMobManager* admob = AdMobManager::Instance();
    // A banner that is not ready is skipped without a message to the player; the readiness check
    // itself writes to the log.
    if (admob != nullptr && admob->IsReadyBanner(name)) {
        admob->ShowBanner(name);
    }
}

// No readiness check here, unlike ShowBanner: the request to hide goes out whatever state the
// banner is in.
void AdManager::HideBanner(const std::string& name) {
    if (AdMobManager* admob = AdMobManager::Instance()) {
        admob->HideBanner(name);
    }
}

void AdManager::ShowInterstitialAd(const std::string& name) {
    AdMobManager* admob = AdMobManager::Instance();
    if (admob == nullptr || !admob->IsReadyInterstitial(name)) {
        return;
    }
    // The music is paused only once the service has found an ad to show. It comes back through
    // OnClosed or OnFailed, so both listeners have to stay subscribed while the ad is up.
    if (admob->ShowInterstitial(name)) {
        PauseMusic();
    }
}

void AdManager::ShowRewardAd(const std::string& name) {
    AdMobManager* admob = AdMobManager::Instance();
    // The tests run left to right, so Show is called only on a ready ad. No service, no ready ad
    // or a refused show all fall through to the message box.
    if (admob != nullptr && admob->IsReadyRewardedVideo(name) && admob->ShowRewardedVideo(name)) {
        PauseMusic();
        return;
    }
    ShowNotReadyMessage();
}

void AdManager::ShowNotReadyMessage() {
    if (MessageController* messages = MessageController::Instance()) {
        messages->ShowMessage(MessageType::Single, Localization::Get("Title_Info"),
                              Localization::Get("Comment_NotReadyAd"));
    }
}

// Serves both interstitials and rewarded videos, which is why the name is ignored.
void AdManager::OnClosed(const std::string& /*name*/) {
    ResumeMusic();
}

void AdManager::OnFailed(const std::string& /*name*/, const std::string& /*reason*/) {
    ResumeMusic();
}

// The player asked for this ad, so a failure is told with the message box; a failed interstitial
// only brings the music back through OnFailed.
void AdManager::OnShowRewardAdFailed(const std::string& /*name*/, const std::string& /*reason*/) {
    ResumeMusic();
    ShowNotReadyMessage();
}

// Rewards under other names resume the music but raise no event.
void AdManager::RewardEarned(const std::string& name, double /*amount*/) {
    ResumeMusic();
    // One earned reward is one recharge, whatever amount the network reports.
    if (name == kChargeHintName) {
        OnChargeHintEarned.Invoke();
    }
}

void AdManager::OnEnable() {
    AdMobManager* admob = AdMobManager::Instance();
    if (admob == nullptr) {
        return;
    }
    // Keeps the very service the listeners were added to, so OnDisable removes the tokens from
    // that one and does not look up the current instance.
    joined = admob;
    interstitialClose = admob->OnInterstitialClose.Add(
        this, [](AdManager& m, const std::string& name) { m.OnClosed(name); });
    interstitialShowFailed = admob->OnInterstitialShowFailed.Add(
        this, [](AdManager& m, const std::string& name, const std::string& reason) {
            m.OnFailed(name, reason);
        });
    rewardedVideoClose = admob->OnRewardedVideoClose.Add(
        this, [](AdManager& m, const std::string& name) { m.OnClosed(name); });
    rewardedVideoShowFailed = admob->OnRewardedVideoShowFailed.Add(
        this, [](AdManager& m, const std::string& name, const std::string& reason) {
            m.OnShowRewardAdFailed(name, reason);
        });
    rewardedVideoEarned = admob->OnRewardedVideoEarned.Add(
        this,
        [](AdManager& m, const std::string& name, double amount) { m.RewardEarned(name, amount); });
}

// The reference is cleared before the null test, so a second call finds nothing to remove. With no
// service joined the tokens are left alone.
void AdManager::OnDisable() {
    AdMobManager* admob = joined.Get();
    joined.Reset();
    if (admob == nullptr) {
        return;
    }
    admob->OnInterstitialClose.Remove(interstitialClose);
    admob->OnInterstitialShowFailed.Remove(interstitialShowFailed);
    admob->OnRewardedVideoClose.Remove(rewardedVideoClose);
    admob->OnRewardedVideoShowFailed.Remove(rewardedVideoShowFailed);
    admob->OnRewardedVideoEarned.Remove(rewardedVideoEarned);
}

// The options listeners end here and not in OnDisable, so disabling the component drops the ad
// events but keeps the banner following the window.
void AdManager::OnDestroy() {
    LeaveOptions();
}

// Leaves the earlier window first, so a repeated call does not add the same listeners twice.
void AdManager::FollowOptions() {
    LeaveOptions();
    OptionController* window = OptionController::Instance();
    if (window == nullptr) {
        return;
    }
    options = window;
    // Shared by both ways out of the window, closing it and leaving for the menu, so the banner
    // goes down in either case.
    const auto hide = [](AdManager& m) { m.HideBanner(kDefaultName); };
    optionsOpened = window->OnOpenWindow.Add(
        this, [](AdManager& m, OptionOpening&) { m.ShowBanner(kDefaultName); });
    optionsClosed = window->OnCloseWindow.Add(this, hide);
    optionsLeft = window->OnLeftToMenu.Add(this, hide);
}

// Each token is given back to the event that issued it, on the window stored by FollowOptions.
void AdManager::LeaveOptions() {
    OptionController* window = options.Get();
    options.Reset();
    if (window == nullptr) {
        return;
    }
    window->OnOpenWindow.Remove(optionsOpened);
    window->OnCloseWindow.Remove(optionsClosed);
    window->OnLeftToMenu.Remove(optionsLeft);
}
