/*
 * Writes the text looked up for a key into the Text on the same object, at Awake and again on each
 * language change until OnDestroy unsubscribes.
 */
#include "ui/localized_text.h"

#include "core/level/text_places.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "platform/localization/localization.h"

void LocalizedText::Awake() {
    Refresh();
    listening =
        Localization::LanguageChanged().Add(this, [](LocalizedText& label) { label.Refresh(); });
}

void LocalizedText::OnDestroy() {
    Localization::LanguageChanged().Remove(listening);
}

void LocalizedText::Refresh() {
    if (auto* text = GetComponent<engine::Text>()) {
        text->text = FillPlaces(Localization::Get(key), places);
    }
}
