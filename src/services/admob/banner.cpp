// Banner: the view's answers, brought to the main thread.
#include "services/admob/banner.h"

#include "engine/debug.h"
#include "services/admob/admob_text.h"
#include "services/admob/on_main.h"

namespace Tamsel::AdMob {

Banner::Banner(std::string name, const std::string& unitid)
    : Name(std::move(name)), unitId(Trimmed(unitid)) {}

// The private constructor rules out make_shared, and the object needs a shared_ptr owner before
// Subscribe, because weak_from_this is empty until one exists.
std::shared_ptr<Banner> Banner::Create(std::string name, const std::string& unitid,
                                       ads::AdPosition position, ads::AdSize size,
                                       bool isAdaptive) {
    engine::Debug::Log("Vrel:: Initialize Banner Ad: " + name);
    std::shared_ptr<Banner> banner(new Banner(std::move(name), unitid));
    // With isAdaptive set, the caller's size is ignored.
    const ads::AdSize chosen =
        isAdaptive ? ads::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
                         ads::AdSize::FullWidth)
                   : size;
    banner->view = std::make_unique<ads::BannerView>(banner->unitId, chosen, position);
    banner->Subscribe();
    return banner;
}

void Banner::Subscribe() {
    // The view belongs to the banner, so handlers holding it strongly would form a cycle and keep
    // both alive.
    const std::weak_ptr<Banner> weak = weak_from_this();
    view->OnBannerAdLoaded.Add([weak] {
        OnMain(weak, [](Banner& self) {
            // Cleared before OnLoaded, so a listener that calls Load again keeps its new request
            // marked as out.
            self.pending.Answered();
            self.isReady = true;
            // Hiding comes before OnLoaded, so a Show made by a listener is not undone.
            if (self.view) {
                self.view->Hide();
            }
            self.OnLoaded.Invoke(self.Name);
        });
    });
    view->OnBannerAdLoadFailed.Add([weak](ads::LoadAdError e) {
        // Leaves isReady alone: a failed reload does not withdraw an earlier success.
        OnMain(weak, [message = e.GetMessage()](Banner& self) {
            self.pending.Answered();
            self.OnLoadFailed.Invoke(self.Name, message);
        });
    });
    // OnShow and OnHide follow the view's full-screen content events; Show and Hide below do not
    // raise them.
    view->OnAdFullScreenContentOpened.Add(
        [weak] { OnMain(weak, [](Banner& self) { self.OnShow.Invoke(self.Name); }); });
    view->OnAdFullScreenContentClosed.Add(
        [weak] { OnMain(weak, [](Banner& self) { self.OnHide.Invoke(self.Name); }); });
    view->OnAdPaid.Add([weak](ads::AdValue v) {
        OnMain(weak,
               [v](Banner& self) { self.OnPaidEvent.Invoke(self.Name, v.currencyCode, v.value); });
    });
    view->OnAdImpressionRecorded.Add(
        [weak] { OnMain(weak, [](Banner& self) { self.OnImpressionRecord.Invoke(self.Name); }); });
    view->OnAdClicked.Add(
        [weak] { OnMain(weak, [](Banner& self) { self.OnClicked.Invoke(self.Name); }); });
}

// Does not check for a request already out; a repeat restarts the timeout, so loads at 10 s and 20
// s become overdue after 50 s.
void Banner::Load() {
    if (view) {
        pending.Sent();
        view->LoadAd(request);
    }
}

void Banner::Show() {
    if (view) {
        view->Show();
    }
}

void Banner::Hide() {
    if (view) {
        view->Hide();
    }
}

// Final for this object: view is never made again, so later Load, Show and Hide calls do nothing.
void Banner::Destroy() {
    if (view) {
        view->Destroy();
    }
    view.reset();
    isReady = false;
}

}  // namespace Tamsel::AdMob
