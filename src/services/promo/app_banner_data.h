// AppBannerData: one game of the cross-promotion catalogue, as the catalogue lists it, and its
// icon once downloaded. Entries are shared by pointer so the banner can tell them apart by
// identity while the list is filtered and shuffled, and an icon download can finish on an
// entry whatever happened to the list meanwhile.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "engine/routine.h"
#include "engine/sprite.h"

struct AppBannerData {
    static constexpr const char* kImageFailedLog = "Could not download banner image: ";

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
// strings, leave the field empty. An item that is not an object is refused (throws), which
// makes the whole document unreadable.
void from_json(const nlohmann::json& json, AppBannerData& entry);
