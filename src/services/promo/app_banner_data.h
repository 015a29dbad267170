// AppBannerData: one game of the cross-promotion catalogue, as the catalogue lists it, and its
// icon once downloaded. Entries are shared by pointer so the banner can tell them apart by
// identity while the list is filtered and shuffled, and an icon download can finish on an
// entry whatever happened to the list meanwhile.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "engine/routine.h"
#include "engine/sprite.h"

struct AppBannerData {
    static constexpr const char* kImageFailedLog = "Could not download banner image: ";
    // Longest title and description kept, in code points; fitting them is the panel's work.
    static constexpr size_t kMaxTitleCodePoints = 80;
    static constexpr size_t kMaxDescriptionCodePoints = 160;

    std::string key;
    std::string sku;
    std::string title;
    std::string image;
    std::string download;
    std::string description;
    // The icon; none until its image has been downloaded and decoded.
    engine::SpritePtr imageSprite;

    // Icon download: GET `image` as a texture, keep it as a centred sprite, or log why not.
    // `finished` is set when the routine ends, whatever the outcome.
    static engine::Routine UpdateImageTexture(std::shared_ptr<AppBannerData> entry,
                                              engine::HttpOptions options,
                                              std::shared_ptr<bool> finished);
};

// String members fill the fields of the same name; missing ones, and values that are not
// strings, leave the field empty. The title and description are cleaned with BannerText.
// An item that is not an object is refused (throws), which makes the whole document
// unreadable.
void from_json(const nlohmann::json& json, AppBannerData& entry);

// `text` without control characters (C0, DEL, C1) or broken UTF-8, without blanks at either
// end, and cut to at most `maxCodePoints` whole code points.
std::string BannerText(std::string_view text, size_t maxCodePoints);
