/*
 * Finds shipped languages by comparing codes with the fixed kLanguages table. A locale tag is
 * normalised, tried as a whole code and then by its first part, while a preference list is walked
 * until one tag matches. Results refer to entries of that table, so they stay valid for the whole
 * run.
 */
#include "platform/localization/languages.h"

#include <cctype>

namespace {

char Lower(char ch) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

// Lower case with "-" between parts, charset and modifier dropped: "pt_BR.UTF-8" -> "pt-br".
std::string Normalised(std::string_view tag) {
    std::string out;
    for (const char ch : tag) {
        if (ch == '.' || ch == '@') {
            break;
        }
        out.push_back(ch == '_' ? '-' : Lower(ch));
    }
    return out;
}

bool SameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Without a "-", find gives npos and substr returns the whole code. The view points into the
// caller's text, which must outlive it.
std::string_view FirstPart(std::string_view code) {
    return code.substr(0, code.find('-'));
}

}  // namespace

const LanguageInfo* FindLanguage(std::string_view code) {
    for (const LanguageInfo& language : kLanguages) {
        if (SameCode(language.code, code)) {
            return &language;
        }
    }
    return nullptr;
}

const LanguageInfo* MatchLanguage(std::string_view tag) {
    const std::string tagCode = Normalised(tag);
    if (const LanguageInfo* exact = FindLanguage(tagCode)) {
        return exact;
    }
    const std::string_view first = FirstPart(tagCode);
    // Tags such as "" or ".UTF-8" leave nothing to compare.
    if (first.empty()) {
        return nullptr;
    }
    for (const LanguageInfo& language : kLanguages) {
        if (SameCode(FirstPart(language.code), first)) {
            return &language;
        }
    }
    return nullptr;
}

const LanguageInfo& ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred) {
        if (const LanguageInfo* language = MatchLanguage(tag)) {
            return *language;
        }
    }
    return kLanguages.front();
}

// An unknown code counts as the first entry. The second modulo handles negative steps: from index
// 0 of 13, step -1 gives -1, then 12, the last language.
const LanguageInfo& StepLanguage(std::string_view code, int step) {
    const int count = static_cast<int>(kLanguages.size());
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (SameCode(kLanguages[i].code, code)) {
            at = i;
        }
    }
    return kLanguages[static_cast<size_t>(((at + step) % count + count) % count)];
}
