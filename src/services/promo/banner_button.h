// BannerButton: the tappable panel of the cross-promotion banner. Shown, it rests at anchored
// (0, 0); hidden, twice its own height above, off the top edge. Its one click action is
// whatever the banner last set, and it makes no click sound.
#pragma once

#include <functional>

#include "ui/buttons/common_button.h"

class BannerButton : public CommonButton {
public:
    using Callback = std::function<void()>;
    static constexpr float kSlideSeconds = 0.3f;

    void Initialize() {}
    // Replaces every click listener, the click sound included, by one that runs `callback`.
    void UpdateCommand(Callback callback);
    // Slides in; `doneCallback` (may be empty) runs when it has arrived.
    void Show(Callback doneCallback);
    // Slides out, at once with `init`.
    void Hide(bool init);
};
