// PresentedAd: a full-screen ad as the network's presenter sees it. The ad hands itself over
// when it asks to be shown; the network claims the ad's one show on the main thread and then
// reports what became of it from the SDK's worker, as a real SDK reports from its threads.
#pragma once

#include "platform/ads/ad_types.h"

namespace ads {

class PresentedAd {
public:
    virtual ~PresentedAd() = default;

    virtual AdFormat Format() const = 0;
    // A destroyed ad hears nothing more.
    virtual bool IsDestroyed() const = 0;

    // Main thread: takes the ad's one show; false when it was shown already or is not loaded.
    virtual bool TakeShow() = 0;

    // Worker thread: opened (with its impression and its value), failed, clicked, closed.
    virtual void ShowOpened(const AdValue& paid) = 0;
    virtual void ShowFailed(const AdError& error) = 0;
    virtual void ShowClicked() = 0;
    virtual void ShowClosed() = 0;

protected:
    PresentedAd() = default;
    PresentedAd(const PresentedAd&) = default;
    PresentedAd& operator=(const PresentedAd&) = default;
};

}  // namespace ads
