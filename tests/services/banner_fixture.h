// The promotion banner on a headless engine, downloading from a loopback server the test owns.
// Frames are stepped with a little real time between them, so transfers make progress, until
// a condition holds or a generous real-time deadline passes.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/image_codec.h"
#include "engine/debug.h"
#include "engine/http.h"
#include "engine/main_thread.h"
#include "flow/game_manager.h"
#include "flow/game_settings.h"
#include "scenes/promo_banner.h"
#include "services/promo/banner_controller.h"
#include "support/engine_fixture.h"
#include "support/test_http_server.h"
#include "util/array_control.h"
#include "util/random.h"

// An RGBA PNG of w x h pixels in one colour, encoded by SDL_image.
inline std::vector<uint8_t> SolidPng(int w, int h, uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(
        s, nullptr,
        SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
    std::vector<uint8_t> buffer(static_cast<size_t>(w) * h * 5 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(s, rw, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}

inline std::string AsText(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class BannerFixture : public EngineFixture {
protected:
    static constexpr int kSeed = 20241224;

    BannerFixture() {
        engine.imageDecoder = std::make_shared<engine::SdlImageDecoder>();
        engine::MainThread::Clear();
        Tamsel::Random::SetSeedOverride(kSeed);
        Tamsel::ArrayControl::ResetRandom();
    }
    void TearDown() override {
        engine::HttpRequest::ShutdownAll();
        engine::MainThread::Clear();
        EngineFixture::TearDown();
    }

    // The banner template with `url` as its catalogue address, timeouts cut for tests.
    BannerController* Build(const std::string& url) {
        const GameSettings settings = GameSettings::FromText(
            nlohmann::json{{scenes::kCatalogueUrlKey, url}}.dump(), "test settings");
        engine.BeginBuild();
        banner = scenes::BuildPromoBanner(settings);
        engine.EndBuild();
        // Short enough for the slow-server case to end soon, long enough that a busy machine's
        // loopback answers in time.
        banner->catalogueOptions.totalTimeoutMs = 2500;
        banner->iconOptions.totalTimeoutMs = 2500;
        return banner;
    }
    BannerController* Download(const std::string& url) {
        Build(url);
        banner->StartCoroutine(banner->UpdateBannerData());
        EXPECT_TRUE(RunUntil([this] { return !banner->IsDownloading(); }));
        return banner;
    }

    template <class Pred>
    bool RunUntil(Pred pred, double realSeconds = 10) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // An entry with every member; its icon address answers 404 unless one is given.
    nlohmann::json Entry(const std::string& sku, const std::string& title,
                         const std::string& image = "") const {
        return {{"key", sku},
                {"sku", sku},
                {"title", title},
                {"image", image.empty() ? server.Url("/missing") : image},
                {"download", "https://games.example/" + sku},
                {"description", title + " in one line"}};
    }
    static std::string Catalogue(const std::vector<nlohmann::json>& items) {
        return nlohmann::json{{"items", items}}.dump();
    }

    static size_t LineCount(const std::string& line) {
        const std::vector<std::string> all = engine::Debug::CapturedTexts();
        return static_cast<size_t>(std::count(all.begin(), all.end(), line));
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const auto& entry : banner->BannerList) {
            out.push_back(entry->title);
        }
        return out;
    }

    TestHttpServer server;
    BannerController* banner = nullptr;
};
