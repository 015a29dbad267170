// Localization: look-ups in the shipped English table.
#include "platform/localization/localization.h"

#include <nlohmann/json.hpp>

#include "engine/debug.h"
#include "engine/resources.h"

std::string Localization::Get(const std::string& key) {
    const std::optional<std::string> text = engine::Resources::LoadText(kTablePath);
    if (!text) {
        engine::Debug::LogWarning("Localization:: No table; showing the key \"" + key + "\".");
        return key;
    }
    // With exceptions off, malformed text yields a discarded value instead of throwing. Valid JSON
    // such as an array parses but has no keys, hence the second test below.
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (table.is_discarded() || !table.is_object()) {
        engine::Debug::LogWarning(
            "Localization:: The table is not a JSON object; showing the key \"" + key + "\".");
        return key;
    }
    auto it = table.find(key);
    // The end test must come first, as the end iterator cannot be dereferenced. A number or nested
    // object under the key counts as missing.
    if (it == table.end() || !it->is_string()) {
        engine::Debug::LogWarning("Localization:: Missing text for \"" + key + "\".");
        return key;
    }
    return it->get<std::string>();
}
