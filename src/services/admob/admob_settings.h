// AdMobSettings: the ads the game wants, each with a placement name and a unit id, and how the
// ad service loads them. Read from the "AdMob" object of the ads settings; every field is
// optional and a value that cannot be used logs one line and keeps its default.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/level/enum_names.h"

namespace Tamsel::AdMob {

enum class TagForChildType : int32_t { Unspecified = -1, False = 0, True = 1 };
enum class BannerPosition : int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};
enum class BannerType : int32_t { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3 };

inline constexpr std::array<EnumName<TagForChildType>, 3> kTagForChildTypeNames{{
    {TagForChildType::Unspecified, "Unspecified"},
    {TagForChildType::False, "False"},
    {TagForChildType::True, "True"},
}};
inline constexpr std::array<EnumName<BannerPosition>, 7> kBannerPositionNames{{
    {BannerPosition::Top, "Top"},
    {BannerPosition::Bottom, "Bottom"},
    {BannerPosition::TopLeft, "TopLeft"},
    {BannerPosition::TopRight, "TopRight"},
    {BannerPosition::BottomLeft, "BottomLeft"},
    {BannerPosition::BottomRight, "BottomRight"},
    {BannerPosition::Center, "Center"},
}};
inline constexpr std::array<EnumName<BannerType>, 4> kBannerTypeNames{{
    {BannerType::Banner, "Banner"},
    {BannerType::MediumRectangle, "MediumRectangle"},
    {BannerType::IABBanner, "IABBanner"},
    {BannerType::Leaderboard, "Leaderboard"},
}};

struct UnitID {
    std::string Android;
    std::string IOS;
};

struct AppOpenData {
    std::string Name = "Default";
    UnitID UnitId;
};
struct InterstitialData {
    std::string Name = "Default";
    UnitID UnitId;
};
struct RewardVideoData {
    std::string Name = "Default";
    UnitID UnitId;
};
struct RewardInterstitialData {
    std::string Name = "Default";
    UnitID UnitId;
};
struct BannerData {
    std::string Name = "Default";
    BannerPosition AdPosition = BannerPosition::Top;
    BannerType AdSize = BannerType::Banner;
    bool IsAdaptiveBanner = false;
    UnitID UnitId;
};

struct AdMobSettings {
    bool IsAutoLoad = true;
    float AutoLoadDelay = 5;
    TagForChildType ChildTag = TagForChildType::Unspecified;
    bool IsTestMode = false;
    std::vector<std::string> TestDeviceIds;
    std::vector<AppOpenData> AppOpenList;
    std::vector<BannerData> BannerList;
    std::vector<InterstitialData> InterstitialList;
    std::vector<RewardVideoData> RewardVideoList;
    std::vector<RewardInterstitialData> RewardInterstitialList;

    // Reads the fields present in `object`; `source` names it in log lines. An enumeration
    // may be given by name or by number; a number outside the named ones is kept as it is.
    static AdMobSettings FromJson(const nlohmann::json& object, std::string_view source);
};

}  // namespace Tamsel::AdMob
