// The simulated ad network and the ad service as the start-up builds them, on top of any
// headless fixture (plain audio, or the options window with its message boxes), with the
// main-thread queue emptied around each test (it is shared by the whole process). Nobody
// watches the screen, so full-screen ads close by themselves.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/debug.h"
#include "engine/main_thread.h"
#include "platform/ads/ad_network.h"
#include "services/ad_manager.h"
#include "services/admob/admob_manager.h"

template <class Base>
class AdsFixtureOn : public Base {
protected:
    using AdMobManager = Tamsel::AdMob::AdMobManager;
    using AdMobSettings = Tamsel::AdMob::AdMobSettings;

    AdsFixtureOn() {
        engine::MainThread::Clear();
        this->engine.headless = true;
    }
    void TearDown() override {
        Base::TearDown();
        engine::MainThread::Clear();
    }

    // The shipped placements: a "Default" banner and interstitial, a "Charge_Hint" video.
    static AdMobSettings Placements() {
        AdMobSettings s;
        s.BannerList.push_back({"Default",
                                Tamsel::AdMob::BannerPosition::Bottom,
                                Tamsel::AdMob::BannerType::Banner,
                                false,
                                {"banner-unit", ""}});
        s.InterstitialList.push_back({"Default", {"interstitial-unit", ""}});
        s.RewardVideoList.push_back({"Charge_Hint", {"rewarded-unit", ""}});
        return s;
    }

    ads::AdNetwork* BuildNetwork(const ads::NetworkConfig& config = {}) {
        // Both live on the managers' object in the game, which outlives every scene.
        engine::GameObject* obj = engine::GameObject::Create("AdNetwork");
        engine::DontDestroyOnLoad(obj);
        network = obj->template AddComponent<ads::AdNetwork>();
        network->Configure(config, 7);
        return network;
    }
    AdMobManager* BuildAdMob(const AdMobSettings& settings) {
        engine::GameObject* obj = engine::GameObject::Create("AdMob");
        engine::DontDestroyOnLoad(obj);
        admob = obj->template AddComponent<AdMobManager>();
        admob->settings = settings;
        return admob;
    }
    // Network, ad service and ad policy, started as the managers start them, and every
    // placement loaded.
    void StartAds(const AdMobSettings& settings = Placements(),
                  const ads::NetworkConfig& config = {}) {
        BuildNetwork(config);
        engine::GameObject& obj = BuildAdMob(settings)->gameObject();
        policy = obj.template AddComponent<AdManager>();
        policy->Initialize();
        this->Seconds(config.initLatency + config.loadLatency + 0.2);
    }

    // The captured log lines that start with `prefix`.
    static std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& line : engine::Debug::CapturedTexts()) {
            if (line.rfind(prefix, 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }
    static size_t LineCount(const std::string& line) {
        const auto all = engine::Debug::CapturedTexts();
        return static_cast<size_t>(std::count(all.begin(), all.end(), line));
    }

    ads::AdNetwork* network = nullptr;
    AdMobManager* admob = nullptr;
    AdManager* policy = nullptr;
};

using AdsFixture = AdsFixtureOn<AudioFixture>;
