// The transport-independent half of HttpRequest: limits, texture decoding, the hand-over of
// a finished transfer to the game, and the one warning a failure leaves in the log.
#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/http_outcome.h"
#include "engine/image_decoder.h"
#include "engine/image_header.h"

namespace engine {

// Holds a request to its limits on the way in and turns a finished transfer into what the game
// reads on the way out. Get and GetTexture build a request with bounded options and pass it to
// Start. The Outcome of a transfer can go through DecodeTexture, which adds a texture or turns it
// into a failure, and Deliver copies it into the request's fields.
HttpOptions BoundedHttpOptions(HttpOptions options) {
    const HttpOptions defaults;
    if (options.connectTimeoutMs <= 0) {
        options.connectTimeoutMs = defaults.connectTimeoutMs;
    }
    if (options.totalTimeoutMs <= 0) {
        options.totalTimeoutMs = defaults.totalTimeoutMs;
    }
    // The size is unsigned, so zero is its one unset value.
    if (options.maxBytes == 0) {
        options.maxBytes = defaults.maxBytes;
    }
    // Zero is a valid choice here, so a negative count becomes 0 and not the default of 5.
    options.maxRedirects = std::max(options.maxRedirects, 0L);
    return options;
}

std::string LoggableUrl(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = out.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t hostEnd = std::min(out.find('/', hostStart), out.size());
    // Searching back from the end of the host leaves an @ in the path alone; the zero case keeps
    // hostEnd - 1 from wrapping round.
    const size_t at = out.rfind('@', hostEnd == 0 ? 0 : hostEnd - 1);
    if (at != std::string::npos && at >= hostStart && at < hostEnd) {
        out.erase(hostStart, at + 1 - hostStart);
    }
    return out;
}

std::string HttpRequest::LoggedAddress() const {
    return LoggableUrl(url);
}

HttpRequest::Outcome HttpRequest::Failed(std::string error) {
    Outcome outcome;
    outcome.error = std::move(error);
    return outcome;
}

HttpRequest::HttpRequest(PassKey, std::string url, HttpOptions options)
    : url(std::move(url)), options(BoundedHttpOptions(options)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    return Start(std::make_shared<HttpRequest>(PassKey{}, std::move(url), options));
}

std::shared_ptr<HttpRequest> HttpRequest::GetTexture(std::string url, HttpOptions options,
                                                     TextureLimits limits) {
    auto request = std::make_shared<HttpRequest>(PassKey{}, std::move(url), options);
    request->wantsTexture = true;
    request->limits = limits;
    // Set before Start, because the worker reads these fields. With no current engine the decoder
    // stays null and DecodeTexture reports that.
    if (Engine* e = Engine::Current()) {
        request->decoder = e->imageDecoder;
    }
    return Start(std::move(request));
}

void HttpRequest::DecodeTexture(Outcome& outcome) const {
    const auto* data = reinterpret_cast<const uint8_t*>(outcome.body.data());
    const std::span<const uint8_t> body(data, outcome.body.size());
    const std::optional<ImageHeader> header = ReadImageHeader(body);
    std::string why;
    if (!header) {
        why = "not a PNG or JPEG image";
    } else if (std::string refused = RefusedImageSize(*header, limits); !refused.empty()) {
        why = std::move(refused);
    } else if (!decoder) {
        why = "no image decoder";
    } else if (std::optional<TextureData> image = decoder->Decode(body, limits, why)) {
        outcome.texture = std::make_shared<const TextureData>(std::move(*image));
        return;
    }
    // The status is kept, so a 200 response with a bad image reads as Status 200 but not
    // Succeeded.
    outcome.ok = false;
    outcome.error = why;
    outcome.body.clear();
}

void HttpRequest::Deliver(const Outcome& outcome) {
    succeeded = outcome.ok;
    status = outcome.status;
    text = outcome.body;
    bytes.assign(text.begin(), text.end());
    error = outcome.error;
    texture = outcome.texture;
    // Set after the results. These are plain fields without a lock, so Deliver must run on the
    // main thread.
    isDone = true;
    if (!succeeded && options.logFailure) {
        Debug::LogWarning("HttpRequest:: GET " + LoggableUrl(url) + " failed: " + error);
    }
}

}  // namespace engine
