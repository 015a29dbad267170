// Localization: the localisation table stand-in, key to text, from content/Localization/en.json.
// A missing key (or an unreadable table) yields the key itself and one warning, so a screen
// never shows an empty label. The table is read once per content folder (a look-up is a map
// search) and kept in the run's context; a table above Resources::kMaxTextBytes is refused.
#pragma once

#include <string>

class Localization {
public:
    static constexpr const char* kTablePath = "Localization/en";

    static std::string Get(const std::string& key);
};
