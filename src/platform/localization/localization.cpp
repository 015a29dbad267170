// Localization: look-ups in the chosen language's table, then English; each table is loaded on
// its first look-up.
#include "platform/localization/localization.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/context.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "engine/text/text_settings.h"
#include "platform/localization/languages.h"

namespace {

struct Table {
    // Why there is no table; empty when it loaded.
    std::string fault;
    std::map<std::string, std::string, std::less<>> texts;
};

struct LocalizationState {
    std::mutex mutex;
    // The content folder the tables were read from: a new folder means new tables.
    std::filesystem::path root;
    std::map<std::string, Table, std::less<>> tables;  // by language code
    std::string language{kFallbackLanguage};
    // Keys already reported as shown in English, so a screen drawn again logs nothing more.
    std::set<std::string, std::less<>> reportedFallbacks;
    engine::Event<> changed;
};

Table LoadTable(std::string_view code) {
    Table table;
    const std::string path = std::string(Localization::kTableFolder).append(code);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        table.fault = "No table";
        return table;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        table.fault = "The table is not a JSON object";
        return table;
    }
    for (const auto& [key, value] : doc.items()) {
        // Any other kind of entry reads as missing.
        if (value.is_string()) {
            table.texts.emplace(key, value.get<std::string>());
        }
    }
    return table;
}

// The table of `code`, read on first use; the caller holds the mutex.
const Table& TableOf(LocalizationState& state, std::string_view code) {
    const std::filesystem::path& root = engine::Resources::ContentRoot();
    if (state.root != root) {
        state.root = root;
        state.tables.clear();
        state.reportedFallbacks.clear();
    }
    auto it = state.tables.find(code);
    if (it == state.tables.end()) {
        it = state.tables.emplace(std::string(code), LoadTable(code)).first;
        if (code != kFallbackLanguage && !it->second.fault.empty()) {
            engine::Debug::LogWarning("Localization:: " + it->second.fault + " for \"" +
                                      std::string(code) + "\"; showing English.");
        }
    }
    return it->second;
}

const std::string* Find(const Table& table, std::string_view key) {
    const auto it = table.texts.find(key);
    return it == table.texts.end() ? nullptr : &it->second;
}

}  // namespace

std::string Localization::Get(const std::string& key) {
    LocalizationState& state = engine::CurrentPart<LocalizationState>();
    std::lock_guard lock(state.mutex);
    if (state.language != kFallbackLanguage) {
        if (const std::string* text = Find(TableOf(state, state.language), key)) {
            return *text;
        }
    }
    const Table& english = TableOf(state, kFallbackLanguage);
    if (!english.fault.empty()) {
        engine::Debug::LogWarning("Localization:: " + english.fault + "; showing the key \"" + key +
                                  "\".");
        return key;
    }
    const std::string* text = Find(english, key);
    if (!text) {
        engine::Debug::LogWarning("Localization:: Missing text for \"" + key + "\".");
        return key;
    }
    if (state.language != kFallbackLanguage && state.reportedFallbacks.insert(key).second &&
        TableOf(state, state.language).fault.empty()) {
        engine::Debug::LogWarning("Localization:: No \"" + state.language + "\" text for \"" + key +
                                  "\"; showing English.");
    }
    return *text;
}

std::string Localization::Language() {
    LocalizationState& state = engine::CurrentPart<LocalizationState>();
    std::lock_guard lock(state.mutex);
    return state.language;
}

bool Localization::SetLanguage(std::string_view code) {
    const LanguageInfo* language = FindLanguage(code);
    if (!language) {
        engine::Debug::LogWarning("Localization:: No language \"" + std::string(code) +
                                  "\"; keeping the one chosen.");
        return false;
    }
    // Every text then runs and aligns in the language's direction, with its Han forms.
    engine::text::Settings().SetLanguage(language->code);
    engine::text::Settings().SetRightToLeft(language->rightToLeft);
    LocalizationState& state = engine::CurrentPart<LocalizationState>();
    {
        std::lock_guard lock(state.mutex);
        if (state.language == language->code) {
            return true;
        }
        state.language = std::string(language->code);
    }
    engine::Debug::Log("Localization:: Language " + std::string(language->code) + ".");
    state.changed.Invoke();
    return true;
}

engine::Event<>& Localization::LanguageChanged() {
    return engine::CurrentPart<LocalizationState>().changed;
}
