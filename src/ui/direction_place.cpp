/*
 * Keeps an element at one of two anchored x positions, chosen by the current text direction. Awake
 * applies the choice and subscribes to language changes, and OnDestroy ends the subscription.
 */
#include "ui/direction_place.h"

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/text/text_settings.h"
#include "platform/localization/localization.h"

void DirectionPlace::Awake() {
    Apply();
    listening =
        Localization::LanguageChanged().Add(this, [](DirectionPlace& place) { place.Apply(); });
}

void DirectionPlace::OnDestroy() {
    Localization::LanguageChanged().Remove(listening);
}

void DirectionPlace::Apply() {
    if (auto* rect = rectTransform()) {
        const float x = engine::text::Settings().RightToLeft() ? rightToLeftX : leftToRightX;
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

void PlaceByDirection(engine::GameObject& obj, float ltrX, float rtlX) {
    auto* place = obj.AddComponent<DirectionPlace>();
    place->leftToRightX = ltrX;
    place->rightToLeftX = rtlX;
    // If AddComponent runs Awake at once, that call saw both places still at 0, so the position is
    // applied again here.
    place->Apply();
}
