// TitleGroup: relays Play, Stop and Reset to the letters it found on Initialize.
#include "flow/title_group.h"

#include "engine/game_object.h"
#include "flow/title_element.h"

// Collects the title's letters once and passes each call on to them in order. Initialize must run
// first, as the list is empty until then.
void TitleGroup::Initialize() {
    // Cleared so that a second call does not list the letters twice.
    elements.clear();
    for (TitleElement* element : gameObject().GetComponentsInChildren<TitleElement>()) {
        elements.emplace_back(element);
        element->Initialize();
    }
}

void TitleGroup::Play() {
    for (const auto& ref : elements) {
        // A letter destroyed since Initialize is skipped.
        if (TitleElement* element = ref.Get()) {
            element->Play();
        }
    }
}

void TitleGroup::Stop() {
    for (const auto& ref : elements) {
        if (TitleElement* element = ref.Get()) {
            element->StopAllAnims();
        }
    }
}

void TitleGroup::Reset() {
    for (const auto& ref : elements) {
        if (TitleElement* element = ref.Get()) {
            element->Reset();
        }
    }
}
