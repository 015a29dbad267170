// AdNetwork: the timed answers of the simulated network and the presenter of its ads.
#include "platform/ads/ad_network.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/sdk_worker.h"

namespace ads {

// Turns each request into a timed job and presents one full-screen ad at a time. Schedule stamps a
// job with its due time, and Update runs the due ones: first their main-thread parts, then their
// worker parts as one batch. Present, CloseShowing and ClickShowing change the show state at once
// but tell the ad through a job without delay, so its events come later, from the worker.
// `showing` marks the screen as taken and keeps the ad alive, and each job that reports to an ad
// checks first that it has not been destroyed.
static_assert(AdNetwork::kBannerSortingOrder < AdCard::kSortingOrder,
              "a full-screen ad covers the banners");

AdNetwork::AdNetwork() : engine::Component(true), worker(std::make_unique<SdkWorker>()) {}

// Defined here because the header only declares SdkWorker, and the unique_ptr needs the complete
// type to delete it.
AdNetwork::~AdNetwork() = default;

void AdNetwork::Configure(const NetworkConfig& c, uint32_t seed) {
    config = c;
    // Restarts the sequence of draws, so the same seed and the same order of Decide calls give the
    // same outcomes.
    generator.seed(seed);
}

AdCardStyle AdNetwork::Style() const {
    return styleProvider ? styleProvider() : AdCardStyle{};
}

void AdNetwork::Schedule(double delaySeconds, std::function<void()> onMain,
                         std::function<void()> onWorker) {
    // A negative delay counts as 0.
    jobs.push_back({engine::Time::timeAsDouble() + std::max(0.0, delaySeconds), nextOrder++,
                    std::move(onMain), std::move(onWorker)});
}

// Probabilities of 1 or more and of 0 or less return without a draw, so they do not shift the
// sequence for later calls. Otherwise the draw lies from 0 up to but not including 1: at 0.25,
// values of the 24 bits below 4194304 give true.
bool AdNetwork::Decide(double probability) {
    if (probability >= 1) {
        return true;
    }
    if (probability <= 0) {
        return false;
    }
    // 24 bits of the draw, the same on every standard library.
    return static_cast<double>(generator() >> 8) / 16777216.0 < probability;
}

void AdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
    requestConfiguration = std::move(configuration);
}

void AdNetwork::Initialize(std::function<void(InitializationStatus)> onComplete) {
    // Covers the wait as well as the finished state; the `onComplete` of an ignored call is never
    // run.
    if (initialized || initializing) {
        engine::Debug::LogWarning("Ads:: The SDK is initialised once; the call is ignored.");
        return;
    }
    initializing = true;
    Schedule(config.initLatency,
             engine::Bound(this,
                           [](AdNetwork& n) {
                               // Set in the main-thread part, so IsInitialized is already true
                               // when `onComplete` runs on the worker.
                               n.initialized = true;
                               n.initializing = false;
                           }),
             [done = std::move(onComplete)] {
                 if (done) {
                     done(InitializationStatus{});
                 }
             });
}

void AdNetwork::NotifyAppState(AppState state) {
    // The worker is joined before the network goes, so `this` outlives the work.
    Schedule(0, nullptr, [this, state] { AppStateChanged.Invoke(state); });
}

void AdNetwork::Present(const std::shared_ptr<PresentedAd>& ad,
                        std::function<void(Reward)> onReward) {
    const auto fail = [this, ad](std::string message) {
        Schedule(0, nullptr, [ad, message = std::move(message)] {
            if (!ad->IsDestroyed()) {
                ad->ShowFailed(AdError{message});
            }
        });
    };
    // Tested before TakeShow, so an ad turned away because another is on screen keeps its one show
    // and can be presented later.
    if (showing) {
        fail("Another full-screen ad is showing.");
        return;
    }
    // One show per loaded ad, whether it goes on screen or fails.
    if (!ad->TakeShow()) {
        fail("The ad was shown already or is not loaded.");
        return;
    }
    if (Decide(config.showFailureRate)) {
        fail(config.showFailureMessage);
        return;
    }
    showing = ad;
    showingReward = std::move(onReward);
    showingClicked = false;
    const engine::Engine* e = engine::Engine::Current();
    AdCard* shown =
        AdCard::Build(Style(), ad->Format(), config.adDuration, e != nullptr && e->headless);
    shown->Clicked.Add(this, [](AdNetwork& n) { n.ClickShowing(); });
    shown->CloseRequested.Add(this, [](AdNetwork& n) { n.CloseShowing(); });
    card = shown;
    const AdValue value{config.paidCurrency, config.paidValue};
    Schedule(0, nullptr, [ad, value] {
        if (!ad->IsDestroyed()) {
            ad->ShowOpened(value);
        }
    });
}

void AdNetwork::CloseShowing() {
    if (!showing) {
        return;
    }
    // The state is emptied before the card is destroyed and the ad told, so a repeated close
    // request finds nothing showing and returns, and another ad can be presented without waiting
    // for the closed report.
    std::shared_ptr<PresentedAd> ad = std::move(showing);
    std::function<void(Reward)> reward = std::move(showingReward);
    showing.reset();
    showingReward = nullptr;
    if (AdCard* c = card.Get()) {
        engine::Destroy(&c->gameObject());
    }
    card.Reset();
    const Reward earned{"Reward", config.rewardAmount};
    Schedule(0, nullptr, [ad, reward = std::move(reward), earned] {
        if (ad->IsDestroyed()) {
            return;
        }
        // The reward comes before the closed event, within the same job; an ad destroyed in the
        // meantime gets neither.
        if (reward) {
            reward(earned);
        }
        ad->ShowClosed();
    });
}

void AdNetwork::ClickShowing() {
    if (!showing || showingClicked) {
        return;
    }
    showingClicked = true;
    // The job holds its own reference, since `showing` may be empty or another ad by the time it
    // runs.
    Schedule(0, nullptr, [ad = showing] {
        if (!ad->IsDestroyed()) {
            ad->ShowClicked();
        }
    });
}

AdCard* AdNetwork::ShowingCard() const {
    return card.Get();
}

engine::GameObject& AdNetwork::BannerLayer() {
    if (engine::GameObject* layer = bannerLayer.Get()) {
        return *layer;
    }
    engine::GameObject* layer = engine::GameObject::Create("AdBanners", nullptr, true);
    layer->rectTransform()->Stretch();
    layer->AddComponent<engine::Canvas>()->sortingOrder = kBannerSortingOrder;
    engine::DontDestroyOnLoad(layer);
    bannerLayer = layer;
    return *layer;
}

std::thread::id AdNetwork::WorkerThreadId() const {
    return worker ? worker->Id() : std::thread::id{};
}

void AdNetwork::Update() {
    RunDueJobs();
}

void AdNetwork::RunDueJobs() {
    if (jobs.empty()) {
        return;
    }
    const double now = engine::Time::timeAsDouble();
    if (std::none_of(jobs.begin(), jobs.end(), [now](const Job& j) { return j.due <= now; })) {
        return;  // the usual frame: answers pending, none due
    }
    // Due jobs run in the order they were scheduled; a job scheduled while these run waits
    // for the next frame.
    std::vector<Job> due;
    std::vector<Job> later;
    // Splitting the list first lets a main-thread part call Schedule, which appends to `jobs`,
    // without disturbing the loop over `due`.
    for (Job& job : jobs) {
        (job.due <= now ? due : later).push_back(std::move(job));
    }
    jobs = std::move(later);
    // Earlier due times go first: at 2.1, a job due at 1.5 runs before one due at 2.0 even if it
    // was scheduled after it. The stable sort keeps jobs with equal times in the order they were
    // scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Job& a, const Job& b) { return a.due < b.due; });
    for (Job& job : due) {
        if (job.onMain) {
            job.onMain();
        }
        if (job.onWorker) {
            workerBatch.push_back(std::move(job.onWorker));
        }
    }
    if (worker) {
        worker->RunAll(workerBatch);
    }
}

// Answers still pending are dropped, so their callbacks never run, and an ad on screen loses its
// card without a closed report.
void AdNetwork::OnDestroy() {
    // The worker goes first, so nothing it runs can outlive what it touches.
    jobs.clear();
    worker.reset();
    if (AdCard* c = card.Get()) {
        engine::Destroy(&c->gameObject());
    }
    if (engine::GameObject* layer = bannerLayer.Get()) {
        engine::Destroy(layer);
    }
}

}  // namespace ads
