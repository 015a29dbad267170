// The player's language: kept in the prefs once chosen. At the first start it is the best match
// of the system's preferred languages (English when none fits) and is stored then, so a later
// change of the system's settings leaves the game as the player knows it. A run may fix a
// language of its own (the command line's --lang) without storing it.
#pragma once

#include <string>
#include <string_view>

namespace language_option {

inline constexpr const char* kKey = "OPTION_LANGUAGE";

// Fixes the language of this run (a shipped code); the stored choice stays as it is.
void SetRunLanguage(std::string_view code);

// Sets the language for the start of the run: the run's own, else the stored one, else the
// system's best match (which is stored). A stored code that is not shipped is logged and
// replaced by the system's choice.
void ApplyAtStart();

// The player's choice from the options: set at once and stored.
void Choose(std::string_view code);

}  // namespace language_option
