// AdNetwork: the simulated ad network behind the SDK stand-in, one scene object for the run.
// Every decision (fill, show failure) is drawn on the main thread from a generator with a
// fixed seed, and every wait counts in game time, so a headless run is the same each time.
// A scheduled answer first applies its state change on the main thread and then has the
// worker raise the SDK's callbacks, as a real SDK raises them from its own threads.
// It also presents what the ads show: the full-screen card and the banners' canvas. It owns
// the card and hears its click and close through the card's events; a full-screen ad hands
// itself over as a PresentedAd, and the network reports the show back through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "platform/ads/ad_card_style.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/network_config.h"
#include "platform/ads/presented_ad.h"
#include "platform/ads/sdk_event.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace ads {

class AdCard;
class SdkWorker;

class AdNetwork : public engine::Component, public engine::SingleInstance<AdNetwork, true> {
public:
    // Under the full-screen card.
    static constexpr int kBannerSortingOrder = 1100;

    AdNetwork();
    ~AdNetwork() override;

    // Set once, when the scene builds the network.
    void Configure(const NetworkConfig& config, uint32_t seed);
    const NetworkConfig& Config() const { return config; }
    void SetStyleProvider(AdCardStyleProvider provider) { styleProvider = std::move(provider); }
    AdCardStyle Style() const;
    // The app's look changed: what is on screen takes the provider's colours again.
    void RefreshStyle() { StyleChanged.Invoke(); }
    engine::Event<> StyleChanged;

    // Runs `onMain` on the main thread once `delaySeconds` of game time have passed (0: at
    // this frame's update), then `onWorker` on the SDK's worker. Either may be empty.
    void Schedule(double delaySeconds, std::function<void()> onMain,
                  std::function<void()> onWorker);
    // True with the given probability, from the seeded generator.
    bool Decide(double probability);

    // The request configuration and initialisation of the SDK.
    void SetRequestConfiguration(RequestConfiguration configuration);
    const RequestConfiguration& GetRequestConfiguration() const { return requestConfiguration; }
    void Initialize(std::function<void(InitializationStatus)> onComplete);
    bool IsInitialized() const { return initialized; }

    // The app-state notifier's event, raised on the worker.
    SdkEvent<AppState> AppStateChanged;
    void NotifyAppState(AppState state);

    // Full-screen presentation. Present fails (through the ad's failed event) when the ad was
    // shown already, another one is showing, or the network decides so.
    void Present(const std::shared_ptr<PresentedAd>& ad, std::function<void(Reward)> onReward);
    // Ends the showing ad: pays the reward of a rewarded kind, then reports it closed.
    void CloseShowing();
    // A tap on the showing ad: its click, counted once a show.
    void ClickShowing();
    const PresentedAd* ShowingAd() const { return showing.get(); }
    AdCard* ShowingCard() const;

    // The canvas banners are drawn on, made when first needed.
    engine::GameObject& BannerLayer();

    // The worker's thread, for checks that a callback came from it.
    std::thread::id WorkerThreadId() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> onMain;
        std::function<void()> onWorker;
    };
    void RunDueJobs();

    NetworkConfig config;
    std::mt19937 generator{1};
    AdCardStyleProvider styleProvider;
    RequestConfiguration requestConfiguration;
    bool initialized = false;
    bool initializing = false;

    std::vector<Job> jobs;
    std::vector<std::function<void()>> workerBatch;
    uint64_t nextOrder = 0;
    std::unique_ptr<SdkWorker> worker;

    std::shared_ptr<PresentedAd> showing;
    std::function<void(Reward)> showingReward;
    bool showingClicked = false;
    engine::Ref<AdCard> card;
    engine::Ref<engine::GameObject> bannerLayer;
};

}  // namespace ads
