// LevelNavigator: the play screen's panel with the previous and next level buttons. Shown at
// anchored (0, 0); hidden it rests twice its own height above that, so it leaves upwards. Each
// slide first stops the one running without completing it. Its buttons' presses go up as
// OnPrevPressed and OnNextPressed; the play controller answers them.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/rect_transform.h"
#include "engine/ref.h"
#include "ui/buttons/common_button.h"

class LevelNavigator : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kHiddenHeights = 2;

    LevelNavigator() : engine::Component(false) {}

    // Scene settings; either may be absent.
    engine::Ref<CommonButton> prevButton;
    engine::Ref<CommonButton> nextButton;

    // Raised by a click on the previous or next button.
    engine::Event<> OnPrevPressed;
    engine::Event<> OnNextPressed;

    // Takes its own rectangle and raises the buttons' clicks as its events.
    void Initialize();
    // Slides to (0, 0) with OutBack.
    void Show();
    // Slides up out of view with Linear; `init` takes no time.
    void Hide(bool init);
    // Full strength for a button that leads somewhere new, faded for one that would only
    // reload the level on screen.
    void SetLooks(bool prevLeadsOn, bool nextLeadsOn);

    engine::RectTransform* Rect() const { return hasRect ? rectTransform() : nullptr; }

private:
    bool hasRect = false;
};
