// TutorialController: choosing the pages, showing and paging them.
#include "flow/tutorial_controller.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/game_object.h"

// Chooses the tutorial pages for a level, shows them over a dimmed background and turns them in a
// ring. Initialize collects the pages and joins the buttons, and has to come first.
// UpdateTutorials picks the pages of one type and calls Show, which starts the background fade;
// the page, its hint and finger requests and the paging buttons follow only when that fade is
// done. Prev and Next move currentIndex and pass the new page to UpdateTutorial, which hides the
// old page before showing the next.
TutorialType TutorialController::TypeOfLevel(int32_t level) {
    // Everything below 3 gets the default pages, 0 included; level 4 and those from 7 on have
    // none.
    if (level < 3) {
        return TutorialType::Default;
    }
    switch (level) {
        case 3:
            return TutorialType::SinglePoint;
        case 5:
            return TutorialType::MultiPoint;
        case 6:
            return TutorialType::BridgePoint;
        default:
            return TutorialType::None;
    }
}

void TutorialController::Initialize() {
    // Emptied first so that a second call doesn't list each page twice.
    elements.clear();
    for (TutorialElement* page : gameObject().GetComponentsInChildren<TutorialElement>(true)) {
        page->Initialize();
        elements.emplace_back(page);
    }
    background = GetComponentInChildren<TutorialBackground>(true);
    if (TutorialBackground* bg = background.Get()) {
        bg->Initialize();
    }
    if (TutorialButton* prev = prevButton.Get()) {
        prev->Initizlize(engine::Bound(this, [](TutorialController& c) { c.Prev(); }));
    }
    if (TutorialButton* next = nextButton.Get()) {
        next->Initizlize(engine::Bound(this, [](TutorialController& c) { c.Next(); }));
    }
    // Comes last because the hidden place of a button is worked out from the position and width
    // its own set-up has just made available.
    Hide(true);
}

void TutorialController::UpdateTutorials(TutorialType type) {
    currentType = type;
    isDisabled = type == TutorialType::None;
    // Leaves the index and page list as they were; only the type and the flag change.
    if (isDisabled) {
        return;
    }
    currentIndex = 0;
    currentElements = GetElementsbyType(type);
    // A single page needs no paging buttons, so they are shown from two pages up.
    needNav = currentElements.size() > 1;
    Show();
}

void TutorialController::Show() {
    TutorialBackground* bg = background.Get();
    // The page is shown from the background's callback, so without a background no page appears.
    if (isDisabled || !bg) {
        return;
    }
    bg->Show(engine::Bound(this, [](TutorialController& c) { c.OnBackgroundShown(); }));
}

void TutorialController::OnBackgroundShown() {
    // Read when the fade ends, not when it starts, so an index changed in between is respected.
    currentElm = GetCurrentElement();
    TutorialElement* page = currentElm.Get();
    if (!page) {
        return;
    }
    page->Show();
    // Hints and fingers are asked for only here. A page reached through Prev or Next doesn't raise
    // these signals.
    if (page->IsNeedHint) {
        OnHintsAsked.Invoke();
    }
    if (page->IsNeedFinger) {
        OnFingersAsked.Invoke();
    }
    if (needNav) {
        if (TutorialButton* prev = prevButton.Get()) {
            prev->Show();
        }
        if (TutorialButton* next = nextButton.Get()) {
            next->Show();
        }
    }
}

void TutorialController::Hide(bool init) {
    // Goes through all pages rather than just the current one, as the first call comes before any
    // page is current. The index and isDisabled stay untouched, so a later Show brings the same
    // page back.
    for (const auto& ref : elements) {
        if (TutorialElement* page = ref.Get()) {
            page->Hide(init, nullptr);
        }
    }
    if (TutorialBackground* bg = background.Get()) {
        bg->Hide(init);
    }
    if (TutorialButton* prev = prevButton.Get()) {
        prev->Hide(init);
    }
    if (TutorialButton* next = nextButton.Get()) {
        next->Hide(init);
    }
}

void TutorialController::UpdateTutorial(TutorialElement* newElm) {
    // Held as a reference because the page may be gone by the time the old one has finished
    // hiding.
    const engine::Ref<TutorialElement> target(newElm);
    TutorialElement* shown = currentElm.Get();
    // With no page on screen there is nothing to wait for, so the new one shows at once.
    if (!shown) {
        currentElm = target;
        if (newElm) {
            newElm->Show();
        }
        return;
    }
    // currentElm changes only when the hide is done; until then it still names the old page.
    shown->Hide(false, engine::Bound(this, [target](TutorialController& c) {
                    c.currentElm = target;
                    if (TutorialElement* page = target.Get()) {
                        page->Show();
                    }
                }));
}

void TutorialController::Prev() {
    const auto count = static_cast<int32_t>(currentElements.size());
    // Wraps backwards: with 3 pages, 0 leads to 2.
    SetCurrentIndex(currentIndex - 1 < 0 ? count - 1 : currentIndex - 1);
    UpdateTutorial(GetCurrentElement());
}

void TutorialController::Next() {
    const auto count = static_cast<int32_t>(currentElements.size());
    // Wraps forwards: with 3 pages, 2 leads to 0 because 3 is greater than the last index.
    SetCurrentIndex(currentIndex + 1 > count - 1 ? 0 : currentIndex + 1);
    UpdateTutorial(GetCurrentElement());
}

TutorialElement* TutorialController::GetCurrentElement() const {
    // The index is tested for sign first, since a negative one would turn into a huge size_t. An
    // empty list gives null for every index.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= currentElements.size()) {
        return nullptr;
    }
    return currentElements[static_cast<size_t>(currentIndex)].Get();
}

// Keeps the order in which Initialize found the pages, and that is the order of paging.
std::vector<engine::Ref<TutorialElement>> TutorialController::GetElementsbyType(
    TutorialType type) const {
    std::vector<engine::Ref<TutorialElement>> out;
    for (const auto& ref : elements) {
        if (const TutorialElement* page = ref.Get(); page && page->Type == type) {
            out.push_back(ref);
        }
    }
    return out;
}

nlohmann::ordered_json TutorialController::AutomationState() {
    const TutorialController* c = TutorialController::Instance();
    if (!c) {
        return nullptr;
    }
    // A level without a tutorial keeps the last page it had, hidden; it reports none.
    const TutorialElement* page = c->isDisabled ? nullptr : c->CurrentElm();
    // The text is null without a page or without content, and the fields below then report not
    // shown and an empty string. During a fade a page counts as shown only above half alpha.
    const engine::Text* text = page ? page->Content() : nullptr;
    return {{"type", std::string(TutorialTypeName(c->currentType))},
            {"page", c->currentIndex},
            {"disabled", c->isDisabled},
            {"pages", c->currentElements.size()},
            {"shown", text && text->color->a > 0.5f},
            {"text", text ? text->text.get() : std::string()}};
}
