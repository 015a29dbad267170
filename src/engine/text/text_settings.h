// TextSettings: how every text of a run is set: the direction of the language shown (right
// to left for Arabic: runs read right to left and left/right alignments swap) and its tag.
// The language layer sets them; a change redraws. (The larger-text factor is the render
// settings' textScale.)
#pragma once

#include <string>
#include <string_view>

#include "engine/context.h"
#include "engine/shown.h"

namespace engine::text {

class TextSettings {
public:
    bool RightToLeft() const { return rtl; }
    void SetRightToLeft(bool on) {
        if (on != rtl) {
            rtl = on;
            MarkPictureChanged();
        }
    }

    // The language shown, as a tag ("ja", "zh-TW"): it picks the Chinese, Japanese or Korean
    // forms of the Han characters.
    void SetLanguage(std::string_view tag) {
        if (tag != language) {
            language = tag;
            MarkPictureChanged();
        }
    }
    const std::string& Language() const { return language; }
    // The face of the CJK font collection for the language (Japanese, Korean, Simplified and
    // Traditional Chinese, in the collection's order).
    int CollectionFace() const {
        const std::string_view tag = language;
        if (tag.starts_with("ko")) {
            return 1;
        }
        if (tag.starts_with("zh")) {
            return tag.find("TW") != tag.npos || tag.find("Hant") != tag.npos ||
                           tag.find("HK") != tag.npos
                       ? 3
                       : 2;
        }
        return 0;
    }

private:
    std::string language = "en";
    bool rtl = false;
};

// The current run's settings.
inline TextSettings& Settings() {
    return CurrentPart<TextSettings>();
}

}  // namespace engine::text
