// FullScreenAdObject<SdkAd>: what the app-open, interstitial, rewarded-interstitial and
// rewarded-video ad objects share. It wraps the SDK ad it currently holds (`View`, none until
// loaded), loads with the request made at construction, shows, destroys, and raises its own
// events with its Name first. The SDK answers on its worker thread; every answer is handed to
// the SDK's main-thread executor first, so the object and its listeners only ever run on the
// main thread. Made through Create, so that those hand-overs can hold it weakly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/debug.h"
#include "engine/event.h"
#include "platform/ads/full_screen_ad.h"
#include "services/admob/admob_text.h"
#include "services/admob/on_main.h"
#include "services/admob/pending_load.h"

namespace Tamsel::AdMob {

template <class SdkAd>
class FullScreenAdObject : public std::enable_shared_from_this<FullScreenAdObject<SdkAd>> {
public:
    static constexpr bool kRewarded = std::is_same_v<SdkAd, ads::RewardedAd> ||
                                      std::is_same_v<SdkAd, ads::RewardedInterstitialAd>;

    virtual ~FullScreenAdObject() = default;
    FullScreenAdObject(const FullScreenAdObject&) = delete;
    FullScreenAdObject& operator=(const FullScreenAdObject&) = delete;

    const std::string Name;
    const std::string& UnitId() const { return unitId; }
    const std::shared_ptr<SdkAd>& View() const { return view; }
    // The SDK ad of the last show, which may still be on screen after `View` was replaced.
    const ads::FullScreenAd* LastShown() const { return lastShown; }

    // An SDK ad is held and the SDK says it can be shown.
    bool IsReady() const { return view != nullptr && view->CanShowAd(); }
    const PendingLoad& Pending() const { return pending; }

    virtual void Load() {
        pending.Sent();
        SdkAd::Load(unitId, request,
                    [weak = this->weak_from_this()](std::shared_ptr<SdkAd> ad,
                                                    std::optional<ads::LoadAdError> error) {
                        OnMain(weak,
                               [ad, error](FullScreenAdObject& self) { self.LoadDone(ad, error); });
                    });
    }

    virtual void Show() {
        if (!view) {
            return;
        }
        lastShown = view.get();
        if constexpr (kRewarded) {
            view->Show([weak = this->weak_from_this()](ads::Reward reward) {
                OnMain(weak, [amount = reward.amount](FullScreenAdObject& self) {
                    self.RaiseEarned(amount);
                });
            });
        } else {
            view->Show();
        }
    }

    // Releases the SDK ad and forgets it.
    void Destroy() {
        if (view) {
            view->Destroy();
        }
        view.reset();
    }

    engine::Event<std::string> OnLoaded;
    engine::Event<std::string, std::string> OnLoadFailed;
    engine::Event<std::string> OnOpenSuccess;
    engine::Event<std::string, std::string> OnOpenFailed;
    engine::Event<std::string> OnOpenClosed;
    engine::Event<std::string, std::string, int64_t> OnPaidEvent;
    engine::Event<std::string> OnImpressionRecord;
    engine::Event<std::string> OnClicked;

protected:
    FullScreenAdObject(std::string name, const std::string& unitid)
        : Name(std::move(name)), unitId(Trimmed(unitid)) {}

    // A load succeeded and `View` is the new ad.
    virtual void Loaded() {}
    virtual void RaiseEarned(double /*amount*/) {}

private:
    void LoadDone(const std::shared_ptr<SdkAd>& ad, const std::optional<ads::LoadAdError>& error) {
        pending.Answered();
        if (!ad || error) {
            OnLoadFailed.Invoke(Name, error ? error->GetMessage() : std::string("no ad"));
            return;
        }
        // An earlier ad may still be on screen; it keeps reporting to this object until it
        // closes, so it is let go rather than destroyed.
        view = ad;
        Subscribe(*ad);
        Loaded();
        OnLoaded.Invoke(Name);
    }

    void Subscribe(SdkAd& ad) {
        const auto weak = this->weak_from_this();
        ad.OnAdFullScreenContentFailed.Add([weak](ads::AdError e) {
            OnMain(weak, [message = e.GetMessage()](FullScreenAdObject& self) {
                self.OnOpenFailed.Invoke(self.Name, message);
            });
        });
        ad.OnAdFullScreenContentOpened.Add([weak] {
            OnMain(weak, [](FullScreenAdObject& self) { self.OnOpenSuccess.Invoke(self.Name); });
        });
        ad.OnAdFullScreenContentClosed.Add([weak] {
            OnMain(weak, [](FullScreenAdObject& self) { self.OnOpenClosed.Invoke(self.Name); });
        });
        ad.OnAdPaid.Add([weak](ads::AdValue v) {
            OnMain(weak, [v](FullScreenAdObject& self) {
                self.OnPaidEvent.Invoke(self.Name, v.currencyCode, v.value);
            });
        });
        ad.OnAdImpressionRecorded.Add([weak] {
            OnMain(weak,
                   [](FullScreenAdObject& self) { self.OnImpressionRecord.Invoke(self.Name); });
        });
        ad.OnAdClicked.Add([weak] {
            OnMain(weak, [](FullScreenAdObject& self) { self.OnClicked.Invoke(self.Name); });
        });
    }

    std::string unitId;
    ads::AdRequest request;
    PendingLoad pending;
    std::shared_ptr<SdkAd> view;
    const ads::FullScreenAd* lastShown = nullptr;  // compared only, never followed
};

}  // namespace Tamsel::AdMob
