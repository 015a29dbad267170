// AppBannerData: reading an entry and the icon routine.
#include "services/promo/app_banner_data.h"

#include <utility>

#include "engine/debug.h"
#include "engine/shapes.h"

namespace {

// Sprite sizes are in world units: an icon 256 pixels wide becomes 2.56 units.
constexpr float kPixelsPerUnit = 100;

// A missing member or one of another type leaves `out` as it was, so a number where text is
// expected does not throw.
void ReadString(const nlohmann::json& json, const char* name, std::string& out) {
    auto it = json.find(name);
    if (it != json.end() && it->is_string()) {
        out = it->get<std::string>();
    }
}

// Length of the UTF-8 sequence that starts with `lead` and the smallest code point it may
// carry (so overlong forms are refused); 0 for a byte that cannot start one.
struct Utf8Lead {
    size_t length;
    char32_t least;
};
// The high bits give the length: 0xC3 matches the two-byte pattern, while a continuation byte such
// as 0xA9 matches none and gives length 0.
Utf8Lead LeadOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return {2, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return {3, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return {4, 0x10000};
    }
    return {0, 0};
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

// Decodes each character to check it, then copies its original bytes. The limit counts kept code
// points, not bytes, and dropped characters and leading blanks do not use it up. Control
// characters vanish without a blank in their place, so a tab between "a" and "b" gives "ab".
std::string BannerText(std::string_view text, size_t maxCodePoints) {
    std::string out;
    size_t kept = 0;
    size_t i = 0;
    while (i < text.size() && kept < maxCodePoints) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const Utf8Lead shape = LeadOf(lead);
        if (shape.length == 0 || i + shape.length > text.size()) {
            ++i;  // a stray or cut byte: dropped
            continue;
        }
        // The shift leaves just the payload bits of the lead byte. For C3 A9 the mask is 0x1F,
        // giving 3; the next byte adds 0x29, so the result is 0xE9.
        char32_t c = shape.length == 1 ? lead : lead & (0x7F >> shape.length);
        bool whole = true;
        for (size_t k = 1; k < shape.length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = whole && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Refuses broken continuations, overlong forms (C0 80 decodes to 0, below 0x80), values
        // past the Unicode limit and surrogates. Skipping only one byte lets a good character
        // right after a bad lead survive.
        if (!whole || c < shape.least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            ++i;
            continue;
        }
        if (!IsControl(c) && !(out.empty() && c == ' ')) {
            out.append(text.substr(i, shape.length));
            ++kept;
        }
        i += shape.length;
    }
    // Trimming comes after the cut, so a blank left at the cut goes too and the result may be
    // shorter than the limit.
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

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
    entry.title = BannerText(entry.title, AppBannerData::kMaxTitleCodePoints);
    entry.description = BannerText(entry.description, AppBannerData::kMaxDescriptionCodePoints);
}

// The shared pointers are taken by value so the coroutine itself keeps the entry and the flag
// alive while it waits.
engine::Routine AppBannerData::UpdateImageTexture(std::shared_ptr<AppBannerData> entry,
                                                  engine::HttpOptions options,
                                                  std::shared_ptr<bool> finished) {
    std::shared_ptr<engine::HttpRequest> request =
        engine::HttpRequest::GetTexture(entry->image, options);
    engine::WaitUntil downloaded = engine::Until(request);
    co_await downloaded;
    if (request->Succeeded() && request->Texture()) {
        const auto& texture = request->Texture();
        // The whole texture, pivot in the middle.
        entry->imageSprite =
            engine::MakeTextureSprite("BannerIcon_" + entry->key, texture,
                                      {static_cast<float>(texture->width) / kPixelsPerUnit,
                                       static_cast<float>(texture->height) / kPixelsPerUnit});
    } else {
        engine::Debug::LogWarning(std::string(kImageFailedLog) + request->Error() + ", GET " +
                                  request->LoggedAddress());
    }
    // The routine gives up its request before raising the flag, since the waiter may start the
    // next download once it sees it.
    request.reset();
    *finished = true;
}
