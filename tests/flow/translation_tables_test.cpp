// The shipped translation tables: each has every key of English and no other, keeps each text's
// numbered places, and holds the game's terms to the glossary kept beside them. The check is
// shown to catch each kind of fault on small hand-made tables first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/localization/languages.h"

namespace {

using nlohmann::json;

// Reads the translation tables and the glossary from the content folder and compares each table
// with English. Text and glossary words pass through the same lowering, so matching ignores case;
// TableFaults then collects readable fault lines instead of stopping at the first. One test feeds
// it small tables with known faults, the next runs it over the shipped languages, and the last
// compares the folder's file names with the language list.
const std::filesystem::path kFolder = std::filesystem::path(QUILLORY_CONTENT_DIR) / "Localization";

// With exceptions off, text that does not parse gives a discarded value, and a missing file reads
// as empty text and ends the same way. Callers must therefore check is_object() before using the
// result.
json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
}

// Encodes one code point as UTF-8, the reverse of the decoding in Lower. U+00E9, for example,
// takes the two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Lower case for the scripts of the shipped languages that have case: Latin (with the accented
// and Turkish letters) and Cyrillic. A sentence's first word is capitalised; its glossary word
// is not.
char32_t LowerLetter(char32_t cp) {
    // These ranges keep lower case 0x20 above upper: U+00C9 becomes U+00E9, U+0410 becomes U+0430.
    // U+00D7 is left out because it is the multiplication sign, not a letter.
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) ||
        (cp >= 0x410 && cp <= 0x42F)) {
        return cp + 0x20;
    }
    if (cp == 0x130) {
        return 'i';
    }
    // Here capitals and small letters alternate, but the parity flips between blocks: capitals are
    // even in the first two ranges (0x15E to 0x15F) and odd in 0x139 to 0x148 (0x141 to 0x142).
    const bool evenUpper = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
    if ((evenUpper && cp % 2 == 0) || (cp >= 0x139 && cp <= 0x148 && cp % 2 == 1)) {
        return cp + 1;
    }
    // The Cyrillic capitals before U+0410 lie 0x50 below their small forms: U+0401 becomes U+0451.
    if (cp >= 0x400 && cp <= 0x40F) {
        return cp + 0x50;
    }
    return cp;
}

// Decodes each UTF-8 character, lowers it and encodes it again. The result can be shorter than the
// input, as U+0130 shrinks from two bytes to one, so byte positions in the two strings must not be
// mixed.
std::string Lower(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length, which relies on well-formed UTF-8; the JSON parser
        // rejects strings that are not.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves just the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        Append(out, LowerLetter(cp));
        i += static_cast<size_t>(length);
    }
    return out;
}

// Every "[n]" of a text, as often as it stands there.
std::multiset<std::string> Places(const std::string& text) {
    std::multiset<std::string> places;
    // The search resumes one byte after the bracket, not after the match, so "[[0]" still yields
    // "[0]".
    for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        // Needs at least one digit and a closing bracket: "[]", "[x]" and an unclosed "[12" are
        // ordinary text.
        if (end > at + 1 && end < text.size() && text[end] == ']') {
            places.insert(text.substr(at, end - at + 1));
        }
    }
    return places;
}

// All words are stored lowered. The first entry in a language's words is the main one, which fault
// messages quote; its other forms follow.
struct Term {
    std::string name;
    std::map<std::string, std::vector<std::string>> words;  // by language: the word, its forms
    std::map<std::string, std::vector<std::string>> avoid;  // by language
};

std::vector<Term> ReadGlossary(const json& doc) {
    std::vector<Term> terms;
    // A missing "terms" or "word" makes at() throw, which fails the test; "forms" and "avoid" may
    // be left out.
    for (const auto& [name, languages] : doc.at("terms").items()) {
        Term term{name, {}, {}};
        for (const auto& [code, entry] : languages.items()) {
            std::vector<std::string>& words = term.words[code];
            words.push_back(Lower(entry.at("word").get<std::string>()));
            for (const auto& form : entry.value("forms", json::array())) {
                words.push_back(Lower(form.get<std::string>()));
            }
            for (const auto& word : entry.value("avoid", json::array())) {
                // The language's entry is created by its first avoided word, so a language with
                // none has no entry and TableFaults must look it up with find.
                term.avoid[code].push_back(Lower(word.get<std::string>()));
            }
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

// Whether a Latin or Cyrillic letter ends just before byte `at`: then a word found there is the
// inside of a longer one ("disponível" holds no "nível"). Scripts written without spaces
// between words have no such boundary.
bool LetterBefore(const std::string& text, size_t at) {
    if (at == 0) {
        return false;
    }
    size_t start = at - 1;
    // Steps back over continuation bytes to the lead byte, so that a letter such as "é" is judged
    // whole and not by its last byte.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const std::string letter = text.substr(start, at - start);
    if (letter.size() == 1) {
        const char ch = letter[0];
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    }
    const auto lead = static_cast<unsigned char>(letter[0]);
    // Two-byte letters from U+00C0 (lead 0xC3) to U+04FF (lead 0xD3): Latin and Cyrillic.
    return letter.size() == 2 && lead >= 0xC3 && lead <= 0xD3;
}

// Whether `word` starts a word of `lowered` somewhere.
bool StartsAWord(const std::string& lowered, const std::string& word) {
    // A hit inside a longer word does not settle it, as a later one may start a word. Only the
    // start is checked, so "sugerencia" also catches "sugerencias".
    for (size_t at = lowered.find(word); at != std::string::npos; at = lowered.find(word, at + 1)) {
        if (!LetterBefore(lowered, at)) {
            return true;
        }
    }
    return false;
}

// Unlike StartsAWord, this accepts a word anywhere, even inside a longer one, so compounds and
// prefixed forms count as using the term.
bool HasAny(const std::string& lowered, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (lowered.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// What is wrong with the table of `code` against English and the glossary, one line a fault.
std::vector<std::string> TableFaults(const std::string& code, const json& english,
                                     const json& table, const std::vector<Term>& glossary) {
    std::vector<std::string> faults;
    // A table that could not be read or parsed also ends here, as one fault instead of one for
    // every key.
    if (!table.is_object()) {
        return {code + ": not a JSON object"};
    }
    for (const auto& [key, value] : table.items()) {
        if (!english.contains(key)) {
            faults.push_back(code + ": " + key + " is not a key of English");
        }
    }
    for (const auto& [key, englishValue] : english.items()) {
        const auto it = table.find(key);
        // A missing key, a value that is not a string and an empty string are the same fault; the
        // remaining checks need a text, so the key is left there.
        if (it == table.end() || !it->is_string() || it->get<std::string>().empty()) {
            faults.push_back(code + ": no text for " + key);
            continue;
        }
        const std::string text = it->get<std::string>();
        // Compares how often each place occurs but not the order, so a translation may move "[1]"
        // before "[0]" but may not drop or repeat either.
        if (Places(text) != Places(englishValue.get<std::string>())) {
            faults.push_back(code + ": " + key + " does not keep the places of English");
        }
        const std::string lowered = Lower(text);
        const std::string englishLowered = Lower(englishValue.get<std::string>());
        for (const Term& term : glossary) {
            // This comes before the check of the English text, so a language missing from the
            // glossary is reported for each translated key, whether or not the key uses the term.
            const auto words = term.words.find(code);
            if (words == term.words.end()) {
                faults.push_back(code + ": the glossary has no word for " + term.name);
                continue;
            }
            // The term is required only where English uses it, in any of its forms; any form in
            // the translation will do. Every term needs an "en" entry, or at() throws.
            if (HasAny(englishLowered, term.words.at("en")) && !HasAny(lowered, words->second)) {
                faults.push_back(code + ": " + key + " says " + term.name +
                                 " in English but not \"" + words->second.front() + "\"");
            }
            // Avoided words are looked for in every text, even where English does not use the
            // term: "Go" translated as "Una sugerencia" is a fault.
            const auto avoid = term.avoid.find(code);
            if (avoid == term.avoid.end()) {
                continue;
            }
            for (const std::string& avoided : avoid->second) {
                if (StartsAWord(lowered, avoided)) {
                    faults.push_back(code + ": " + key + " says \"" + avoided + "\" for " +
                                     term.name + ", where the glossary has \"" +
                                     words->second.front() + "\"");
                }
            }
        }
    }
    return faults;
}

bool AnyContains(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& fault : faults) {
        if (fault.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(TranslationTablesTest, TheCheckFindsEachKindOfFault) {
    // "Pista" is capitalised here and "PISTA" in the first table, so the sound case passes only if
    // both sides are lowered.
    const std::vector<Term> glossary = ReadGlossary(json::parse(R"({"terms": {
        "hint": {"en": {"word": "hint", "avoid": ["clue"]},
                 "xx": {"word": "Pista", "forms": ["pistas"], "avoid": ["sugerencia"]}}}})"));
    const json english = json::parse(R"({"A": "Use a hint", "B": "Level [0] of [1]", "C": "Go"})");
    const struct {
        const char* what;
        const char* table;
        const char* fault;  // empty: no fault
    } cases[] = {
        {"a sound table", R"({"A": "Usar una PISTA", "B": "Nivel [0] de [1]", "C": "Ir"})", ""},
        {"a key left out", R"({"A": "Usar una pista", "B": "Nivel [0] de [1]"})", "no text for C"},
        {"an empty text", R"({"A": "Usar una pista", "B": "Nivel [0] de [1]", "C": ""})",
         "no text for C"},
        {"a key English lacks",
         R"({"A": "Usar una pista", "B": "Nivel [0] de [1]", "C": "Ir", "D": "x"})",
         "D is not a key of English"},
        {"a place lost", R"({"A": "Usar una pista", "B": "Nivel [0]", "C": "Ir"})",
         "B does not keep the places"},
        {"a place doubled", R"({"A": "Usar una pista", "B": "[0] [0] [1]", "C": "Ir"})",
         "B does not keep the places"},
        {"the term missing", R"({"A": "Usar una ayuda", "B": "Nivel [0] de [1]", "C": "Ir"})",
         "A says hint in English"},
        {"an avoided synonym",
         R"({"A": "Usar una pista", "B": "Nivel [0] de [1]", "C": "Una sugerencia"})",
         "\"sugerencia\" for hint"},
        {"an avoided synonym capitalised",
         R"({"A": "Usar una pista", "B": "Nivel [0] de [1]", "C": "Sugerencias"})",
         "\"sugerencia\" for hint"},
        {"an avoided word inside another",
         R"({"A": "Usar una pista", "B": "Nivel [0] de [1]", "C": "Ir sinsugerencia"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = TableFaults("xx", english, json::parse(c.table), glossary);
        if (*c.fault == '\0') {
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            EXPECT_TRUE(AnyContains(faults, c.fault)) << (faults.empty() ? "none" : faults[0]);
        }
    }
    // A language the glossary forgot is a fault of its own.
    EXPECT_TRUE(AnyContains(TableFaults("yy", english, english, glossary),
                            "the glossary has no word for hint"));
}

TEST(TranslationTablesTest, EveryShippedTableIsCompleteKeepsItsPlacesAndTheGlossarysWords) {
    const json english = ReadJson(kFolder / "en.json");
    ASSERT_TRUE(english.is_object());
    const json glossaryDoc = ReadJson(kFolder / "glossary.json");
    ASSERT_TRUE(glossaryDoc.is_object());
    const std::vector<Term> glossary = ReadGlossary(glossaryDoc);
    // With no terms, the glossary checks would pass without testing anything.
    ASSERT_FALSE(glossary.empty());
    for (const LanguageInfo& language : kLanguages) {
        const std::string code(language.code);
        SCOPED_TRACE(code);
        for (const std::string& fault :
             TableFaults(code, english, ReadJson(kFolder / (code + ".json")), glossary)) {
            // Does not end the test, so one run lists every fault in every language.
            ADD_FAILURE() << fault;
        }
    }
}

TEST(TranslationTablesTest, EveryTableInTheFolderIsAShippedLanguage) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        // The glossary shares the folder but is no language; every other entry counts by its name
        // without extension, "en.json" as "en".
        if (entry.path().filename() != "glossary.json") {
            files.insert(entry.path().stem().string());
        }
    }
    std::set<std::string> shipped;
    for (const LanguageInfo& language : kLanguages) {
        shipped.insert(std::string(language.code));
    }
    // Set equality catches both directions: a file with no language and a language with no file.
    EXPECT_EQ(files, shipped) << "a table the options never offer, or a language without one";
}

}  // namespace
