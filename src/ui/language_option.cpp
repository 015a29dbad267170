/*
 * Decides which language the game starts in and which choices reach the prefs. SetRunLanguage only
 * records a code, so it has to come before ApplyAtStart, which takes the first source that serves.
 * Choose handles later changes.
 */
#include "ui/language_option.h"

#include <optional>

#include "engine/application.h"
#include "engine/context.h"
#include "engine/debug.h"
#include "platform/localization/languages.h"
#include "platform/localization/localization.h"
#include "util/save_data.h"

namespace {

struct RunLanguage {
    std::optional<std::string> code;
};

}  // namespace

namespace language_option {

void SetRunLanguage(std::string_view code) {
    engine::CurrentPart<RunLanguage>().code = std::string(code);
}

void ApplyAtStart() {
    if (const auto& run = engine::CurrentPart<RunLanguage>().code) {
        Localization::SetLanguage(*run);
        return;
    }
    const std::string stored = Tamsel::Save::SaveData::GetString(kKey, "");
    // A stored code that is still known is used without writing the prefs again.
    if (const LanguageInfo* language = FindLanguage(stored)) {
        Localization::SetLanguage(language->code);
        return;
    }
    // Empty is the default passed to GetString, so a start with nothing stored gives no warning.
    if (!stored.empty()) {
        // Shown short and with control characters masked, so it stays one line.
        std::string shown = stored.substr(0, 40);
        for (char& ch : shown) {
            // Plain char may be signed; without the cast, bytes from 0x80 up, as in UTF-8 text,
            // could compare below 0x20 and be masked too.
            const auto byte = static_cast<unsigned char>(ch);
            ch = byte < 0x20 || byte == 0x7f ? '?' : ch;
        }
        engine::Debug::LogWarning("LanguageOption:: The stored language \"" + shown +
                                  "\" is not shipped; choosing from the system's.");
    }
    const LanguageInfo& chosen = ChooseLanguage(engine::Application::PreferredLanguages());
    Localization::SetLanguage(chosen.code);
    Tamsel::Save::SaveData::SetString(kKey, std::string(chosen.code));
}

void Choose(std::string_view code) {
    // A refused code leaves both the prefs and the choice stored before untouched.
    if (!Localization::SetLanguage(code)) {
        return;
    }
    Tamsel::Save::SaveData::SetString(kKey, Localization::Language());
}

}  // namespace language_option
