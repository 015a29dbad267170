// TutorialController: the tutorial overlay of the play scene. The play controller picks a
// TutorialType when a level is ready; the overlay then shows the first page of that type over
// a dimming background, and previous/next buttons cycle through the pages without end when
// there is more than one. Only Show asks the board for fingers or hints; paging never does.
// Hiding keeps the page, so the next Show brings back the same one. A type with no page shows
// nothing (its missing page reads as none). IsDisabled stays as UpdateTutorials set it for the
// whole level; the hint request reads it. What a page needs of the board it asks for through
// OnHintsAsked and OnFingersAsked, which the play controller answers. Belongs to its scene.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "flow/tutorial_background.h"
#include "flow/tutorial_button.h"
#include "flow/tutorial_element.h"

class TutorialController : public engine::Component,
                           public engine::SingleInstance<TutorialController> {
public:
    TutorialController() : engine::Component(false) {}

    // Scene settings: the paging buttons, either may be absent.
    engine::Ref<TutorialButton> prevButton;
    engine::Ref<TutorialButton> nextButton;

    // Raised as a page that needs them comes on screen by Show (never by paging), in this
    // order: every hint of the board drawn at once, then the fingers that show the moves.
    engine::Event<> OnHintsAsked;
    engine::Event<> OnFingersAsked;

    // The tutorial of a level number, the same in both chapters.
    static TutorialType TypeOfLevel(int32_t level);

    // Takes the pages and the background among the children, wires the buttons, hides all.
    void Initialize();
    // Starts the tutorial of `type` at its first page; None disables the overlay.
    void UpdateTutorials(TutorialType type);
    // Fades the background in, then the current page; asks the board for what the page needs.
    void Show();
    // Hides pages, background and buttons (at once with `init`); the current page is kept.
    void Hide(bool init);
    // Fades the shown page out and `newElm` in.
    void UpdateTutorial(TutorialElement* newElm);

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool value) { isDisabled = value; }
    TutorialType CurrentType() const { return currentType; }
    int32_t CurrentIndex() const { return currentIndex; }
    TutorialElement* CurrentElm() const { return currentElm.Get(); }
    size_t PageCount() const { return currentElements.size(); }
    bool NeedNav() const { return needNav; }
    TutorialBackground* Background() const { return background.Get(); }
    const std::vector<engine::Ref<TutorialElement>>& Elements() const { return elements; }

    // The automation "tutorial" fragment: type, page index and disabled flag, with the page
    // count and whether the page is on screen; null outside the play scene.
    static nlohmann::ordered_json AutomationState();

private:
    void Prev();
    void Next();
    void SetCurrentIndex(int32_t value) { currentIndex = value; }
    // The page at CurrentIndex, or none when the tutorial has no such page.
    TutorialElement* GetCurrentElement() const;
    std::vector<engine::Ref<TutorialElement>> GetElementsbyType(TutorialType type) const;
    void OnBackgroundShown();

    std::vector<engine::Ref<TutorialElement>> elements;
    engine::Ref<TutorialBackground> background;
    int32_t currentIndex = 0;
    engine::Ref<TutorialElement> currentElm;
    std::vector<engine::Ref<TutorialElement>> currentElements;
    TutorialType currentType = TutorialType::None;
    bool needNav = false;
    // Until a level chooses its tutorial there is none to show.
    bool isDisabled = true;
};
