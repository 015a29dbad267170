// CurlLibrary: dlopen by soname (never a path from outside) and a look-up of each function.
#include "engine/curl_library.h"

#include <dlfcn.h>

#include <cstring>
#include <utility>

namespace engine {
namespace {
// F is deduced from the table's field, so each look-up takes its function type from there. A
// missing symbol leaves a null pointer in the field and returns false.
template <typename F>
bool Bind(void* handle, const char* name, F& out) {
    // dlsym hands back an object pointer; POSIX guarantees it converts to a function's.
    void* symbol = dlsym(handle, name);
    std::memcpy(&out, &symbol, sizeof out);
    return symbol != nullptr;
}
}  // namespace

// Has an effect only before the first Load, which uses the name once.
void CurlLibrary::UseSoname(std::string name) {
    soname = std::move(name);
}

// The first call does the work while concurrent callers wait for it. A failure returns normally
// and so uses up the once flag: later calls get nullptr without trying again.
const CurlApi* CurlLibrary::Load() {
    std::call_once(once, [this] {
        // Never closed: a transfer may still be running when the context goes.
        void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            error = "cannot load " + soname + (why ? std::string(": ") + why : std::string());
            return;
        }
        // Functions are gathered in a local table and copied to the member only after everything
        // has succeeded, so a partly filled table is never handed out.
        CurlApi bound;
        // The chain stops at the first function not found, leaving the rest unbound, which is why
        // the table is usable only when all is true.
        const bool all = Bind(handle, "curl_global_init", bound.globalInit) &&
                         Bind(handle, "curl_easy_init", bound.easyInit) &&
                         Bind(handle, "curl_easy_cleanup", bound.easyCleanup) &&
                         Bind(handle, "curl_easy_setopt", bound.easySetopt) &&
                         Bind(handle, "curl_easy_getinfo", bound.easyGetinfo) &&
                         Bind(handle, "curl_easy_strerror", bound.easyStrerror) &&
                         Bind(handle, "curl_multi_init", bound.multiInit) &&
                         Bind(handle, "curl_multi_cleanup", bound.multiCleanup) &&
                         Bind(handle, "curl_multi_add_handle", bound.multiAddHandle) &&
                         Bind(handle, "curl_multi_remove_handle", bound.multiRemoveHandle) &&
                         Bind(handle, "curl_multi_perform", bound.multiPerform) &&
                         Bind(handle, "curl_multi_poll", bound.multiPoll) &&
                         Bind(handle, "curl_multi_wakeup", bound.multiWakeup) &&
                         Bind(handle, "curl_multi_info_read", bound.multiInfoRead);
        if (!all) {
            error = soname + " lacks a function HTTP needs (libcurl 7.68 or later)";
            return;
        }
        // Runs inside the once block, so libcurl's global set-up happens once per CurlLibrary and
        // before Load gives any caller the table.
        if (bound.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            error = soname + " did not initialise";
            return;
        }
        api = bound;
        loaded = true;
    });
    return loaded ? &api : nullptr;
}

}  // namespace engine
