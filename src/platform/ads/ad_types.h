// The value types of the ads SDK stand-in, shaped like a real mobile ads SDK's: sizes and
// positions of banners, the request configuration, requests, errors, paid values and rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ads {

// The kinds of ad the network serves; the names are the ones logs and automation print.
enum class AdFormat { Banner, AppOpen, Interstitial, RewardedInterstitial, Rewarded };
const char* AdFormatName(AdFormat format);

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    bool operator==(const AdSize&) const = default;

    static constexpr int FullWidth = -1;
    static const AdSize Banner;           // 320 x 50
    static const AdSize MediumRectangle;  // 300 x 250
    static const AdSize IABBanner;        // 468 x 60
    static const AdSize Leaderboard;      // 728 x 90
    // The anchored adaptive size for the current orientation: full screen width (FullWidth)
    // or the given width, with the height the network picks for it.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

// Where a banner sits on the screen; the numbers are the SDK's.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };

// Set once before initialisation.
struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// One ad request; a caller makes one and reuses it for every load.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};
struct LoadAdError : AdError {};

// What an impression earned: the value in micros of the currency.
struct AdValue {
    std::string currencyCode;
    int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AppState { Foreground, Background };

struct InitializationStatus {
    bool ready = true;
};

}  // namespace ads
