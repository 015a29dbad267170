// Common::OpenUrl, kept apart from the rest of Common so that the pure helpers need no engine:
// it logs the request and hands the link to the engine's opener, which starts the system's
// opener without a shell (and only records it headless).
#include "engine/application.h"
#include "engine/debug.h"
#include "util/common.h"

namespace Tamsel {

void Common::OpenUrl(const std::string& url) {
    // A refused link is logged by the engine's opener, without its raw bytes.
    if (engine::Application::IsSafeURL(url)) {
        engine::Debug::Log("Common:: OpenUrl " + url);
    }
    engine::Application::OpenURL(url);
}

}  // namespace Tamsel
