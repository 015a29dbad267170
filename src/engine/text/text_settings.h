// TextSettings: how every text of a run is set: the direction of the language shown (right
// to left for Arabic: runs read right to left and left/right alignments swap) and the text
// size factor of the access options. The language layer sets them; a change redraws.
#pragma once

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
    float SizeScale() const { return scale; }
    void SetSizeScale(float s) {
        if (s > 0 && s != scale) {
            scale = s;
            MarkPictureChanged();
        }
    }

private:
    bool rtl = false;
    float scale = 1.0f;
};

// The current run's settings.
inline TextSettings& Settings() {
    return CurrentPart<TextSettings>();
}

}  // namespace engine::text
