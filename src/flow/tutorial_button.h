// TutorialButton: the previous or the next button of the tutorial pages. Hidden, it rests two
// of its widths beyond its laid-out place, off its own screen edge; shown, it is back there.
// Every slide stops the running one first. The click comes from the CommonButton on the same
// object.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect_transform.h"

class TutorialButton : public engine::Component {
public:
    static constexpr float kSeconds = 0.3f;

    TutorialButton() : engine::Component(false) {}

    // Scene setting: true for the button at the right edge (next).
    bool IsRight = false;

    // Takes its rectangle and laid-out position; a click runs `callback` if given.
    void Initizlize(std::function<void()> callback);
    // Slides back to the laid-out position (OutBack).
    void Show();
    // Slides off its edge (OutBack); with `init` at once.
    void Hide(bool init);

    engine::Vec2 OriginPos() const { return originPos; }
    engine::Vec2 HiddenPos() const;
    engine::RectTransform* Rect() const { return hasRect ? rectTransform() : nullptr; }

private:
    bool hasRect = false;
    engine::Vec2 originPos;
};
