// TutorialBackground: the dimming layer behind the tutorial pages, an image faded between
// clear and 150/255. A new fade stops the running one, so a Show's callback is dropped when
// another Show or a Hide follows before it ends.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ref.h"

class TutorialBackground : public engine::Component {
public:
    static constexpr float kShownAlpha = 150.0f / 255.0f;
    static constexpr float kSeconds = 0.3f;

    TutorialBackground() : engine::Component(false) {}

    // Takes the image on its own object.
    void Initialize();
    // Fades in over 0.3 s, then runs `callback` if given.
    void Show(std::function<void()> callback);
    // Fades out over 0.3 s; with `init` at once.
    void Hide(bool init);

    engine::Image* Img() const { return img.Get(); }

private:
    engine::Ref<engine::Image> img;
};
