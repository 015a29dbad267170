// The SDK stand-in's global calls, shaped like a real mobile ads SDK: the request
// configuration (set once, before initialisation), initialisation with a completion callback
// (raised on the SDK's worker), the main-thread executor and the app-state notifier. They go
// to the run's ad network; without one they log and do nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ads/ad_types.h"

namespace ads {

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    static void Initialize(std::function<void(InitializationStatus)> onComplete);
};

class MobileAdsEventExecutor {
public:
    // Thread-safe: runs `action` on the main thread during the next frame update.
    static void ExecuteInUpdate(std::function<void()> action);
};

class AppStateEventNotifier {
public:
    // The listener runs on the SDK's worker whenever the app comes to the foreground or goes
    // to the background. Returns a token for Remove; 0 when there is no ad network.
    static uint64_t AddListener(std::function<void(AppState)> listener);
    static void RemoveListener(uint64_t token);
    // The platform reports a change of the app's state (main thread).
    static void Notify(AppState state);
};

}  // namespace ads
