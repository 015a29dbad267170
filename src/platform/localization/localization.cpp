// Localization: look-ups in the shipped English table, loaded on the first look-up.
#include "platform/localization/localization.h"

#include <filesystem>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/context.h"
#include "engine/debug.h"
#include "engine/resources.h"

namespace {

struct LocalizationTable {
    std::mutex mutex;
    bool loaded = false;
    // The content folder the table was read from: a new folder means a new table.
    std::filesystem::path root;
    // Why there is no table; empty when it loaded.
    std::string fault;
    std::map<std::string, std::string, std::less<>> texts;
};

void Load(LocalizationTable& table, const std::filesystem::path& root) {
    table.loaded = true;
    table.root = root;
    table.texts.clear();
    table.fault.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(Localization::kTablePath);
    if (!text) {
        table.fault = "No table";
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        table.fault = "The table is not a JSON object";
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        // Any other kind of entry reads as missing, so its key is shown.
        if (value.is_string()) {
            table.texts.emplace(key, value.get<std::string>());
        }
    }
}

}  // namespace

std::string Localization::Get(const std::string& key) {
    LocalizationTable& table = engine::CurrentPart<LocalizationTable>();
    std::lock_guard lock(table.mutex);
    const std::filesystem::path& root = engine::Resources::ContentRoot();
    if (!table.loaded || table.root != root) {
        Load(table, root);
    }
    if (!table.fault.empty()) {
        engine::Debug::LogWarning("Localization:: " + table.fault + "; showing the key \"" + key +
                                  "\".");
        return key;
    }
    const auto it = table.texts.find(key);
    if (it == table.texts.end()) {
        engine::Debug::LogWarning("Localization:: Missing text for \"" + key + "\".");
        return key;
    }
    return it->second;
}
