// TutorialBackground: alpha fades of the dimming image.
#include "flow/tutorial_background.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

// Show and Hide do nothing until this has found an image.
void TutorialBackground::Initialize() {
    img = GetComponent<engine::Image>();
}

void TutorialBackground::Show(std::function<void()> callback) {
    engine::Image* image = img.Get();
    // Without an image the callback is not run either, so whatever waits on the fade never starts.
    if (!image) {
        return;
    }
    tw::Kill(*image);
    tw::Fade(*image, kShownAlpha, kSeconds).OnComplete([cb = std::move(callback)] {
        // Calling an empty std::function would throw, hence the test.
        if (cb) {
            cb();
        }
    });
}

void TutorialBackground::Hide(bool init) {
    engine::Image* image = img.Get();
    if (!image) {
        return;
    }
    // Stopping comes first for the instant hide too, or a running fade would raise the alpha
    // again.
    tw::Kill(*image);
    if (init) {
        image->color = image->color->WithAlpha(0);
        return;
    }
    tw::Color(*image, image->color->WithAlpha(0), kSeconds);
}
