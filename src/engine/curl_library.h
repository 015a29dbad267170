// CurlLibrary: libcurl opened at run time, on the first request, instead of linked: a run that
// never downloads anything (no catalogue address set) never pays for loading it and the ~40
// libraries it pulls in. A missing library only makes each request fail with a clear reason.
// Once opened it stays loaded for the rest of the process, so a worker still in a transfer
// never runs unloaded code. One a context, made before the HTTP workers so it outlives them.
#pragma once

// Plain function pointers, and the older protocol options as a fallback for older libraries.
#define CURL_DISABLE_TYPECHECK
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>

#include <mutex>
#include <string>

namespace engine {

// The functions the HTTP worker calls, all bound or all null.
struct CurlApi {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

class CurlLibrary {
public:
    // The shared library Debian's libcurl4 package installs.
    static constexpr const char* kSoname = "libcurl.so.4";

    // Another library name, for tests of a system without libcurl; before the first Load.
    void UseSoname(std::string name);
    // Opens and initialises the library on the first call (from any thread); null when that
    // failed, with the reason in Error().
    const CurlApi* Load();
    const std::string& Error() const { return error; }

private:
    std::once_flag once;
    std::string soname = kSoname;
    CurlApi api;
    bool loaded = false;
    std::string error;
};

}  // namespace engine
