// SwitchButtonColor: the track of a switch, fading between the on and off colours. A new fade
// stops the running one where it is.
#pragma once

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/ref.h"

class SwitchButtonColor : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;

    SwitchButtonColor() : engine::Component(false) {}

    // Takes the image on its own object.
    void Initialize();
    // Fades the image to `color` (at once with `init`) with InOutExpo.
    void UpdateColor(engine::Rgba color, bool init);

    engine::Image* BaseImage() const { return baseImage.Get(); }

private:
    engine::Ref<engine::Image> baseImage;
};
