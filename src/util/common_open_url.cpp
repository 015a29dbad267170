// Common::OpenUrl, kept apart from the rest of Common so that it can be wired to the engine's
// URL opener without touching the pure helpers. For now it only logs the request.
#include "engine/debug.h"
#include "util/common.h"

namespace Tamsel {

void Common::OpenUrl(const std::string& url) {
    engine::Debug::Log("Common:: OpenUrl " + url);
}

}  // namespace Tamsel
