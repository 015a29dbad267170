// What both transports of HttpRequest share (libcurl on desktops, fetch in the browser): the
// shape of a finished transfer and the limits every request is held to.
#pragma once

#include <memory>
#include <string>

#include "engine/http.h"

namespace engine {

struct HttpRequest::Outcome {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
    std::shared_ptr<const TextureData> texture;
};

// Options with every unset limit replaced by its default, so no request is unbounded.
HttpOptions BoundedHttpOptions(HttpOptions options);

// Scheme, host and path only: query strings and user info may carry tokens.
std::string LoggableUrl(const std::string& url);

}  // namespace engine
