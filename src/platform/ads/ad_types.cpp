// Sizes and names of the ads SDK stand-in.
#include "platform/ads/ad_types.h"

#include <algorithm>

#include "engine/engine.h"

namespace ads {

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::MediumRectangle{300, 250};
const AdSize AdSize::IABBanner{468, 60};
const AdSize AdSize::Leaderboard{728, 90};

namespace {
// The width of a phone screen in density-independent pixels, which is what a full-width
// banner spans.
constexpr int kScreenWidthDp = 360;
}  // namespace

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    int w = width;
    if (w == FullWidth || w <= 0) {
        w = kScreenWidthDp;
        if (const engine::Engine* e = engine::Engine::Current();
            e != nullptr && e->screenWidth > e->screenHeight) {
            // Landscape: the same density over the longer side.
            w = kScreenWidthDp * e->screenWidth / std::max(1, e->screenHeight);
        }
    }
    // Adaptive banners are about a sixth of their width tall, within the standard band.
    return {w, std::clamp(w / 6, 50, 90)};
}

const char* AdFormatName(AdFormat format) {
    static constexpr const char* kNames[] = {"Banner", "AppOpen", "Interstitial",
                                             "RewardedInterstitial", "Rewarded"};
    const auto i = static_cast<size_t>(format);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace ads
