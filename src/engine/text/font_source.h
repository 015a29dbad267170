// FontSource: where a font file the chain lacks can still come from. The desktop has its
// fonts installed and fetches nothing; the browser fetches a file beside the page the first
// time a text needs it, and draws with what it has meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::text {

struct FetchedFont {
    std::string path;      // the local file, once it has arrived
    bool pending = false;  // on its way: ask again later
};

class FontSource {
public:
    virtual ~FontSource() = default;
    // Face `faceIndex` of `file` as a file of its own: its local path once it has arrived;
    // pending while it is on its way (the first call starts the fetch, `arrived` is called
    // when it ends well); neither when it cannot be had (a failed fetch is logged once).
    virtual FetchedFont Fetch(const std::string& file, int faceIndex,
                              std::function<void()> arrived) = 0;
};

// This platform's source; none where every font is installed.
std::unique_ptr<FontSource> PlatformFontSource();

}  // namespace engine::text
