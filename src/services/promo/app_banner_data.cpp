// AppBannerData: reading an entry and the icon routine.
#include "services/promo/app_banner_data.h"

#include <utility>

#include "engine/debug.h"
#include "engine/shapes.h"

namespace {

// Turns a catalogue item into the text fields of an entry, and later the entry's image link into a
// sprite. The icon routine writes to a shared entry and reports its end through a shared flag,
// which the catalogue routine waits on before it starts the next download.
constexpr float kPixelsPerUnit = 100;

// A member of another type leaves `out` as it was: with {"title": 5} a new entry keeps its empty
// title and no error is raised.
void ReadString(const nlohmann::json& json, const char* name, std::string& out) {
    auto it = json.find(name);
    if (it != json.end() && it->is_string()) {
        out = it->get<std::string>();
    }
}

}  // namespace

void from_json(const nlohmann::json& json, AppBannerData& entry) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a catalogue entry is not an object", &json);
    }
    ReadString(json, "key", entry.key);
    ReadString(json, "sku", entry.sku);
    ReadString(json, "title", entry.title);
    ReadString(json, "image", entry.image);
    ReadString(json, "download", entry.download);
    ReadString(json, "description", entry.description);
}

// Static, with its arguments by value, so the coroutine frame owns what it needs across the wait.
engine::Routine AppBannerData::UpdateImageTexture(std::shared_ptr<AppBannerData> entry,
                                                  engine::HttpOptions options,
                                                  std::shared_ptr<bool> finished) {
    std::shared_ptr<engine::HttpRequest> request =
        engine::HttpRequest::GetTexture(entry->image, options);
    engine::WaitUntil downloaded = engine::Until(request);
    co_await downloaded;
    if (request->Succeeded() && request->Texture()) {
        // A texture of 256 by 128 pixels gives a sprite of 2.56 by 1.28 units.
        const auto& texture = request->Texture();
        // The whole texture, pivot in the middle.
        entry->imageSprite =
            engine::MakeTextureSprite("BannerIcon_" + entry->key, texture,
                                      {static_cast<float>(texture->width) / kPixelsPerUnit,
                                       static_cast<float>(texture->height) / kPixelsPerUnit});
    } else {
        engine::Debug::LogWarning(std::string(kImageFailedLog) + request->Error());
    }
    // Let go before the flag is raised, so this routine holds no request when the next download
    // starts.
    request.reset();
    *finished = true;
}
