// Localization: the localisation table stand-in, key to text, in the chosen language. Each
// shipped language has a table at content/Localization/<code>.json (see languages.h); English
// is the fallback. A key the chosen table lacks shows the English text, with one warning per
// key; a key English lacks too (or an unreadable English table) yields the key itself and a
// warning, so a screen never shows an empty label. Tables are read once per content folder (a
// look-up is a map search) and kept in the run's context; a table above
// Resources::kMaxTextBytes is refused.
#pragma once

#include <string>
#include <string_view>

#include "engine/event.h"

class Localization {
public:
    static constexpr const char* kTablePath = "Localization/en";
    static constexpr const char* kTableFolder = "Localization/";

    static std::string Get(const std::string& key);

    // The chosen language's code; English until one is set.
    static std::string Language();
    // Chooses a shipped language (its code as in languages.h, letter case aside); false, with a
    // warning and nothing changed, for any other code. Raises LanguageChanged on a change.
    static bool SetLanguage(std::string_view code);
    // Raised after the language changed: labels built earlier look their texts up again.
    static engine::Event<>& LanguageChanged();
};
