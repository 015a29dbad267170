// AppOpen: one app-open placement of the ad service. A loaded ad goes stale APPOPEN_TIMEOUT
// after its load, measured on the clock it was given (the local clock unless a test gives
// another). It is shown when the app comes back to the foreground, if it is still available.
#pragma once

#include <chrono>
#include <functional>

#include "services/admob/full_screen_ad_object.h"

namespace Tamsel::AdMob {

class AppOpen : public FullScreenAdObject<ads::AppOpenAd> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    static std::shared_ptr<AppOpen> Create(std::string name, const std::string& unitid,
                                           Clock clock);
    ~AppOpen() override;

    std::chrono::system_clock::time_point ExpireTime() const { return expireTime; }
    // Ready, and the clock is still before ExpireTime.
    bool IsAvailable() const { return IsReady() && clock() < expireTime; }
    // Shows only an available ad.
    void Show() override;
    // From the SDK's app-state notifier: checks on the main thread during the next frame.
    void OnAppStateChanged(ads::AppState state);
    // Joins the SDK's app-state notifier (the manager does this when it creates the ad).
    void SubscribeAppState();

protected:
    void Loaded() override { expireTime = clock() + APPOPEN_TIMEOUT; }

private:
    AppOpen(std::string name, const std::string& unitid, Clock clock)
        : FullScreenAdObject(std::move(name), unitid), clock(std::move(clock)) {}

    Clock clock;
    std::chrono::system_clock::time_point expireTime{};
    uint64_t appStateToken = 0;
};

}  // namespace Tamsel::AdMob
