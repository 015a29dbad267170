// FontSource: where a font file the chain lacks can still come from. The desktop has its
// fonts installed and fetches nothing; the browser fetches a file beside the page the first
// time a text needs it, and draws with what it has meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::text {

class FontSource {
public:
    virtual ~FontSource() = default;
    // The local path of face `faceIndex` of `file` as a file of its own, once it has arrived;
    // until then empty, the first call starting the fetch and `arrived` called when it ends
    // well (a failed fetch is logged and not tried again).
    virtual std::string Fetch(const std::string& file, int faceIndex,
                              std::function<void()> arrived) = 0;
};

// This platform's source; none where every font is installed.
std::unique_ptr<FontSource> PlatformFontSource();

}  // namespace engine::text
