// BannerController: the cross-promotion banner of the main menu. At start-up it downloads the
// catalogue of the maker's games, drops this game's own entry, shuffles the rest and fetches
// their icons one after another; while the menu shows it, it rotates through the entries with
// a short cross-fade, and a tap opens the download link of the entry on show. With no
// catalogue address, or when the download fails, the list stays empty and the banner never
// shows. Lives from the splash scene to the end of the run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/http.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "services/promo/app_banner_data.h"
#include "services/promo/banner_button.h"
#include "services/promo/banner_icon.h"
#include "services/promo/banner_text.h"

class BannerController : public engine::Component,
                         public engine::SingleInstance<BannerController, true> {
public:
    static constexpr const char* kSuccessLog = "BannerController:: Success download data.";
    static constexpr const char* kNoCatalogueLog =
        "BannerController:: No catalogue address is set; the banner stays hidden.";
    static constexpr size_t kCatalogueMaxBytes = 256 * 1024;
    static constexpr size_t kIconMaxBytes = 2 * 1024 * 1024;
    // Icons are kept decoded: the list is capped so a huge catalogue cannot hold the memory.
    static constexpr size_t kMaxEntries = 24;

    std::vector<std::shared_ptr<AppBannerData>> BannerList;

    // Scene settings.
    float slideInterval = 5;
    std::string catalogueUrl;  // empty: no catalogue, no request
    std::string ownSku;        // this game's product id, never advertised to itself
    engine::HttpOptions catalogueOptions = DefaultOptions(kCatalogueMaxBytes);
    engine::HttpOptions iconOptions = DefaultOptions(kIconMaxBytes);

    // Starts the catalogue routine.
    void Initialize();
    // The catalogue routine: download, parse, drop the own entry, shuffle, fetch the icons.
    engine::Routine UpdateBannerData();

    // Slides the banner in and starts the rotation, if any entry is there.
    void Show();
    // Stops the rotation and slides the banner out (at once with `init`).
    void Hide(bool init);

    bool IsReady() const { return !BannerList.empty(); }
    bool IsSliding() const { return isSliding; }
    // True while the catalogue routine runs (the catalogue or an icon is on its way).
    bool IsDownloading() const { return isDownloading; }
    int CurrentIndex() const { return currentIndex; }
    const std::shared_ptr<AppBannerData>& CurrentData() const { return currentData; }
    BannerButton* Button() const { return button.Get(); }
    BannerIcon* Icon() const { return icon.Get(); }
    BannerTitle* Title() const { return title.Get(); }
    BannerDescription* Description() const { return description.Get(); }

    // True for an absolute http or https link with a host, no user name or password, and
    // nothing a shell or an opener could read as another argument (spaces, control
    // characters).
    static bool IsWebLink(std::string_view url);
    // `state.promo` of the automation interface.
    static nlohmann::ordered_json AutomationState();

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::HttpOptions DefaultOptions(size_t maxBytes);
    static void OpenDownload(const std::string& url);
    void Refresh();

    engine::Ref<BannerButton> button;
    engine::Ref<BannerIcon> icon;
    engine::Ref<BannerTitle> title;
    engine::Ref<BannerDescription> description;

    float currentTime = 0;
    int currentIndex = 0;
    std::shared_ptr<AppBannerData> currentData;
    bool isSliding = false;
    bool isDownloading = false;
};
