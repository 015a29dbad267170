// AppOpen: expiry and the foreground check.
#include "services/admob/app_open.h"

#include "platform/ads/mobile_ads.h"

namespace Tamsel::AdMob {
namespace {

void ShowOnForeground(std::weak_ptr<FullScreenAdObject<ads::AppOpenAd>> ad, ads::AppState state) {
    OnMain(std::move(ad), [state](FullScreenAdObject<ads::AppOpenAd>& self) {
        if (state == ads::AppState::Foreground) {
            self.Show();
        }
    });
}

}  // namespace

std::shared_ptr<AppOpen> AppOpen::Create(std::string name, const std::string& unitid, Clock clock) {
    engine::Debug::Log("Vrel:: Initialize App Open Ad: " + name);
    if (!clock) {
        clock = [] { return std::chrono::system_clock::now(); };
    }
    return std::shared_ptr<AppOpen>(new AppOpen(std::move(name), unitid, std::move(clock)));
}

AppOpen::~AppOpen() {
    if (appStateToken != 0) {
        ads::AppStateEventNotifier::RemoveListener(appStateToken);
    }
}

void AppOpen::Show() {
    if (IsAvailable()) {
        FullScreenAdObject::Show();
    }
}

void AppOpen::OnAppStateChanged(ads::AppState state) {
    ShowOnForeground(weak_from_this(), state);
}

void AppOpen::SubscribeAppState() {
    // The notifier runs on the SDK's worker: the object is not even looked at there, only
    // handed to the main thread, which checks whether it is still around.
    appStateToken = ads::AppStateEventNotifier::AddListener(
        [weak = weak_from_this()](ads::AppState state) { ShowOnForeground(weak, state); });
}

}  // namespace Tamsel::AdMob
