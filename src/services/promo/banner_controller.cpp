// BannerController: the catalogue routine, the rotation and the banner's automation state.
#include "services/promo/banner_controller.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "util/array_control.h"
#include "util/common.h"
#include "util/json_helper.h"

namespace {

constexpr long kConnectTimeoutMs = 5000;
constexpr long kTotalTimeoutMs = 15000;

}  // namespace

// Catalogue and icon requests can share these limits; only the size cap is left to the caller.
engine::HttpOptions BannerController::DefaultOptions(size_t maxBytes) {
    engine::HttpOptions options;
    options.connectTimeoutMs = kConnectTimeoutMs;
    options.totalTimeoutMs = kTotalTimeoutMs;
    options.maxBytes = maxBytes;
    options.logFailure = false;  // the catalogue and icon lines say what failed, once
    return options;
}

void BannerController::Awake() {
    // Any of the four parts may be absent from the panel, so each use goes through Get() and a
    // null test.
    button = GetComponentInChildren<BannerButton>(true);
    icon = GetComponentInChildren<BannerIcon>(true);
    title = GetComponentInChildren<BannerTitle>(true);
    description = GetComponentInChildren<BannerDescription>(true);
    if (BannerButton* b = button.Get()) {
        b->Initialize();
    }
    if (BannerIcon* i = icon.Get()) {
        i->Initialize();
    }
    if (BannerTitle* t = title.Get()) {
        t->Initialize();
    }
    if (BannerDescription* d = description.Get()) {
        d->Initialize();
    }
    isSliding = false;
    if (BannerButton* b = button.Get()) {
        // Hidden at once, without the slide, so the panel starts off screen.
        b->Hide(true);
    }
}

void BannerController::Initialize() {
    StartCoroutine(UpdateBannerData());
}

engine::Routine BannerController::UpdateBannerData() {
    if (catalogueUrl.empty()) {
        engine::Debug::Log(kNoCatalogueLog);
        co_return;
    }
    // Cleared on every way out, also when the routine is stopped mid-download.
    isDownloading = true;
    struct Done {
        std::function<void()> clear;
        ~Done() { clear(); }
    } done{engine::Bound(this, [](BannerController& c) { c.isDownloading = false; })};
    std::shared_ptr<engine::HttpRequest> request =
        engine::HttpRequest::Get(catalogueUrl, catalogueOptions);
    engine::WaitUntil downloaded = engine::Until(request);
    co_await downloaded;
    // A failed download ends the routine with BannerList as it was; nothing here tries again.
    if (!request->Succeeded()) {
        engine::Debug::LogWarning("BannerController:: " + request->Error() + ", GET " +
                                  request->LoggedAddress());
        co_return;
    }
    engine::Debug::Log(kSuccessLog);
    std::vector<AppBannerData> items = JSONHelper::FromJson<AppBannerData>(request->Text());
    request.reset();
    // Only a warning: the steps below all cope with an empty list, and Update does nothing while
    // it is empty.
    if (items.empty()) {
        engine::Debug::LogWarning("BannerController:: The catalogue lists no games.");
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // A panel with no name, no picture or nothing to open would only waste a turn.
        const AppBannerData& item = items[i];
        // Only the first reason found is logged. Titles were already cleaned while parsing, so one
        // made up of blanks counts as missing. The logged position starts at 1, so the first item
        // is entry 1.
        const char* missing = item.title.empty()          ? "no title"
                              : item.image.empty()        ? "no icon address"
                              : !IsWebLink(item.download) ? "no download link that can be opened"
                                                          : nullptr;
        if (missing != nullptr) {
            engine::Debug::LogWarning("BannerController:: Dropped catalogue entry " +
                                      std::to_string(i + 1) + ": " + missing + ".");
            continue;
        }
        BannerList.push_back(std::make_shared<AppBannerData>(std::move(items[i])));
    }
    // BannerList is already filled while this waits, so Update may see it for a frame before the
    // own game is removed and the order is shuffled.
    co_await engine::NextFrame();

    // An empty ownSku must skip this, or it would match a game listed without a sku. Only the
    // first match is removed.
    if (!ownSku.empty()) {
        auto own = std::find_if(BannerList.begin(), BannerList.end(),
                                [this](const auto& entry) { return entry->sku == ownSku; });
        if (own != BannerList.end()) {
            BannerList.erase(own);
        }
    }
    // Shuffling before the cut gives every game a chance to be kept, not just those the catalogue
    // lists first.
    Tamsel::ArrayControl::Shuffle(BannerList);
    if (BannerList.size() > kMaxEntries) {
        engine::Debug::LogWarning("BannerController:: Showing " + std::to_string(kMaxEntries) +
                                  " of the catalogue's " + std::to_string(BannerList.size()) +
                                  " games.");
        BannerList.resize(kMaxEntries);
    }
    if (currentIndex >= static_cast<int>(BannerList.size())) {
        currentIndex = 0;
    }

    // One icon at a time: a slow host never has more than one transfer open.
    const std::vector<std::shared_ptr<AppBannerData>> order = BannerList;
    // Walks a copy because the loop is suspended between icons and BannerList could change
    // meanwhile. The copied pointers still lead to the same entries, so each icon lands where the
    // banner looks for it.
    for (const auto& entry : order) {
        // The icon routine raises this flag on failure as well as success, so one bad icon does
        // not hold up those after it.
        auto finished = std::make_shared<bool>(false);
        StartCoroutine(AppBannerData::UpdateImageTexture(entry, iconOptions, finished));
        // Named, not a temporary: the routine may be destroyed while it waits here.
        engine::WaitUntil iconDone{[finished] { return *finished; }};
        co_await iconDone;
        // The entry on show gets its icon as soon as it arrives, not only on its next turn.
        if (entry == currentData && entry->imageSprite) {
            if (BannerIcon* i = icon.Get()) {
                i->UpdateContent(entry->imageSprite);
            }
        }
    }
}

// A call before the banner is ready is dropped, not remembered, so the caller has to ask again
// later.
void BannerController::Show() {
    if (!IsReady()) {
        return;
    }
    isSliding = true;
    if (BannerButton* b = button.Get()) {
        b->Show(nullptr);
    }
}

// Stops the rotation but keeps the index and the elapsed time, so the next Show carries on from
// the same entry.
void BannerController::Hide(bool init) {
    isSliding = false;
    if (BannerButton* b = button.Get()) {
        b->Hide(init);
    }
}

void BannerController::Update() {
    if (!isSliding || BannerList.empty()) {
        return;
    }
    // At most one step per frame, and time beyond the interval is not carried over: with an
    // interval of 5, 4.9 plus 0.3 moves on once and restarts from 0. With three entries the index
    // goes 0, 1, 2 and back to 0.
    currentTime += engine::Time::deltaTime();
    if (currentTime >= slideInterval) {
        currentTime = 0;
        ++currentIndex;
        if (currentIndex >= static_cast<int>(BannerList.size())) {
            currentIndex = 0;
        }
    }
    // The list can shrink under the index (the own entry dropped after a show).
    if (currentIndex >= static_cast<int>(BannerList.size())) {
        currentIndex = 0;
    }
    // Compares pointers, so the panel is refilled only when the entry really changes. The first
    // pass finds currentData null and fills it; a list of one entry then never refreshes again. It
    // also catches a shuffle that put another entry at the same index.
    if (BannerList[static_cast<size_t>(currentIndex)] != currentData) {
        currentData = BannerList[static_cast<size_t>(currentIndex)];
        Refresh();
    }
}

// Needs currentData set; Update assigns it just before calling.
void BannerController::Refresh() {
    if (BannerButton* b = button.Get()) {
        // The link is copied into the action, so a tap opens the address of the entry the panel
        // was last filled with.
        b->UpdateCommand([url = currentData->download] { OpenDownload(url); });
    }
    if (BannerIcon* i = icon.Get()) {
        // The sprite may still be null here; UpdateBannerData passes it on when the download
        // finishes while this entry is on show.
        i->UpdateContent(currentData->imageSprite);
    }
    if (BannerTitle* t = title.Get()) {
        t->UpdateContent(currentData->title);
    }
    if (BannerDescription* d = description.Get()) {
        d->UpdateContent(currentData->description);
    }
}

// Entries were already checked when the list was built; the link is tested once more at the tap,
// right before it leaves the game.
void BannerController::OpenDownload(const std::string& url) {
    if (!IsWebLink(url)) {
        engine::Debug::LogWarning(
            "BannerController:: Ignored a download link that is not http or https.");
        return;
    }
    Tamsel::Common::OpenUrl(url);
}

bool BannerController::IsWebLink(std::string_view url) {
    std::string head;
    for (char c : url.substr(0, 8)) {
        head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (head.rfind("https://", 0) != 0 && head.rfind("http://", 0) != 0) {
        return false;
    }
    // The opener's own check (a host, no user name or password), and no blank either.
    return engine::Application::IsSafeURL(url) && url.find(' ') == std::string_view::npos;
}

// Null means there is no controller. The title stays null until Update has picked a first entry,
// and the entries are listed in rotation order, so the index refers to a position in that array.
// An entry's icon flag turns true once its sprite exists.
nlohmann::ordered_json BannerController::AutomationState() {
    const BannerController* banner = Instance();
    if (!banner) {
        return nullptr;
    }
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& entry : banner->BannerList) {
        entries.push_back({{"title", entry->title},
                           {"sku", entry->sku},
                           {"download", entry->download},
                           {"icon", entry->imageSprite != nullptr}});
    }
    return {{"ready", banner->IsReady()},
            {"sliding", banner->IsSliding()},
            {"index", banner->CurrentIndex()},
            {"title", banner->currentData ? nlohmann::ordered_json(banner->currentData->title)
                                          : nlohmann::ordered_json(nullptr)},
            {"entries", std::move(entries)}};
}
