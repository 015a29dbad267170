// The languages the game ships, each with a table under content/Localization/<code>.json, and
// the choice of one from a list of locale tags such as a system reports ("de_DE.UTF-8",
// "pt-PT", "zh-Hant-TW"). Pure: no engine.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct LanguageInfo {
    std::string_view code;  // the table's file name, a BCP 47 tag
    std::string_view name;  // the language's own name for itself, shown in the options
    bool rightToLeft = false;
};

// English first: it is the fallback for a language with no table or a key it lacks. Simplified
// Chinese is "zh-Hans" (the script, not a region), so every Chinese locale finds it.
inline constexpr std::array kLanguages{
    LanguageInfo{"en", "English"},
    LanguageInfo{"es", "Espa\xC3\xB1ol"},
    LanguageInfo{"pt-BR", "Portugu\xC3\xAAs (Brasil)"},
    LanguageInfo{"fr",
                 "Fran\xC3\xA7"
                 "ais"},
    LanguageInfo{"de", "Deutsch"},
    LanguageInfo{"it", "Italiano"},
    LanguageInfo{"ru", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"},
    LanguageInfo{"tr",
                 "T\xC3\xBCrk\xC3\xA7"
                 "e"},
    LanguageInfo{"ja", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
    LanguageInfo{"ko", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
    LanguageInfo{"zh-Hans", "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"},
    LanguageInfo{"ar", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9", true},
    LanguageInfo{"hi", "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80"},
};

inline constexpr std::string_view kFallbackLanguage = "en";

// The shipped language for one locale tag: its exact code (letter case, "_" or "-" and any
// ".charset" or "@modifier" aside), else the language of its first part ("pt-PT" is Brazilian
// Portuguese, every "zh" tag Simplified Chinese); null when none fits.
const LanguageInfo* MatchLanguage(std::string_view tag);

// The first of `preferred` (best first) that MatchLanguage finds, else English.
const LanguageInfo& ChooseLanguage(const std::vector<std::string>& preferred);

// The language whose code is `code` exactly (letter case aside); null when none is.
const LanguageInfo* FindLanguage(std::string_view code);

// The shipped language after `code` (before it for `step` -1), round the list.
const LanguageInfo& StepLanguage(std::string_view code, int step);
