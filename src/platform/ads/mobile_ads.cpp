// The SDK's global calls, forwarded to the run's ad network.
#include "platform/ads/mobile_ads.h"

#include "engine/debug.h"
#include "engine/main_thread.h"
#include "platform/ads/ad_network.h"

namespace ads {
namespace {

// Passes the SDK's static calls on to the current AdNetwork, looked up afresh on each call, so
// nothing is kept here between calls. Calls that go through this helper warn when there is no
// network, while the plain lookups stay quiet. ExecuteInUpdate needs no network, as it posts
// straight to the main-thread queue.
AdNetwork* Network(const char* call) {
    AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        engine::Debug::LogWarning(std::string("Ads:: No ad network in this run; ") + call +
                                  " does nothing.");
    }
    return network;
}

}  // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    if (AdNetwork* network = Network("SetRequestConfiguration")) {
        network->SetRequestConfiguration(configuration);
    }
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    // Without a network the caller gets a default-built configuration, not the one it may have
    // tried to set.
    const AdNetwork* network = AdNetwork::Instance();
    return network != nullptr ? network->GetRequestConfiguration() : RequestConfiguration{};
}

void MobileAds::Initialize(std::function<void(InitializationStatus)> onComplete) {
    if (AdNetwork* network = Network("Initialize")) {
        // Reached only with a network; otherwise onComplete is dropped and never called, so
        // callers must not wait on it.
        network->Initialize(std::move(onComplete));
    }
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    engine::MainThread::Post(std::move(action));
}

uint64_t AppStateEventNotifier::AddListener(std::function<void(AppState)> listener) {
    AdNetwork* network = Network("AppStateEventNotifier");
    return network != nullptr ? network->AppStateChanged.Add(std::move(listener)) : 0;
}

void AppStateEventNotifier::RemoveListener(uint64_t token) {
    // Quiet without a network, so token 0 from a failed AddListener can be handed back here.
    if (AdNetwork* network = AdNetwork::Instance()) {
        network->AppStateChanged.Remove(token);
    }
}

void AppStateEventNotifier::Notify(AppState state) {
    if (AdNetwork* network = AdNetwork::Instance()) {
        network->NotifyAppState(state);
    }
}

}  // namespace ads
