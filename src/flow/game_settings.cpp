// GameSettings: lenient reads of the build's settings, one log line per fault, never a throw.
#include "flow/game_settings.h"

#include <limits>

#include "engine/debug.h"
#include "engine/player_prefs_file.h"

// An unreadable file yields an empty object that still carries the file's path, so later getters
// all return their fallbacks and sections taken from it keep a traceable name.
GameSettings GameSettings::Load(const std::filesystem::path& file) {
    std::string text;
    std::string error = "no such file";  // ReadAll names every other fault
    if (engine::PlayerPrefsFile::ReadAll(engine::PrefsFileOps::System(), file, text, error,
                                         kMaxBytes) != engine::PlayerPrefsFile::ReadResult::Read) {
        engine::Debug::LogWarning("GameSettings:: Could not read \"" + file.string() + "\" (" +
                                  error + "); using built-in defaults.");
        return GameSettings(nlohmann::json::object(), file.string());
    }
    return FromText(text, file.string());
}

GameSettings GameSettings::FromText(std::string_view text, std::string_view source) {
    // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
    // Empty text ends here too, since it is not valid JSON.
    nlohmann::json parsed =
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // Text such as [1, 2] parses but is no object, and the getters look values up by key, so it is
    // refused as well. The discarded test is repeated below only to choose the wording.
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Debug::LogWarning("GameSettings:: \"" + std::string(source) + "\" is not " +
                                  (parsed.is_discarded() ? "valid JSON" : "a JSON object") +
                                  "; using built-in defaults.");
        return GameSettings(nlohmann::json::object(), std::string(source));
    }
    return GameSettings(std::move(parsed), std::string(source));
}

void GameSettings::LogWrongType(const std::string& key, const char* expected) const {
    engine::Debug::LogWarning("GameSettings:: \"" + key + "\" in \"" + sourceName + "\" is not " +
                              expected + "; using its built-in default.");
}

std::string GameSettings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) {
        return fallback;
    }
    if (!it->is_string()) {
        LogWrongType(key, "a string");
        return fallback;
    }
    return it->get<std::string>();
}

// Integers only: 3.0 is stored as a floating value, so it is logged and gives the fallback, as
// does a key set to null.
int GameSettings::GetInt(const std::string& key, int fallback) const {
    auto it = values.find(key);
    if (it == values.end()) {
        return fallback;
    }
    if (it->is_number_integer()) {
        // The parser keeps non-negative integers as unsigned and negative ones as signed. Each is
        // range-checked in its own 64-bit type, so a huge unsigned value cannot wrap into range:
        // 2147483647 is returned, while 2147483648 falls through to the log line.
        if (it->is_number_unsigned()) {
            const auto v = it->get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(v);
            }
        } else {
            const auto v = it->get<int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                return static_cast<int>(v);
            }
        }
    }
    LogWrongType(key, "an integer");
    return fallback;
}

double GameSettings::GetFloat(const std::string& key, double fallback) const {
    auto it = values.find(key);
    if (it == values.end()) {
        return fallback;
    }
    // Integers pass this test too, so 3 reads as 3.0.
    if (!it->is_number()) {
        LogWrongType(key, "a number");
        return fallback;
    }
    return it->get<double>();
}

bool GameSettings::GetBool(const std::string& key, bool fallback) const {
    auto it = values.find(key);
    if (it == values.end()) {
        return fallback;
    }
    // There is no coercion: 0, 1 and "true" are all logged as the wrong type.
    if (!it->is_boolean()) {
        LogWrongType(key, "true or false");
        return fallback;
    }
    return it->get<bool>();
}

// The section holds its own copy of the object and a name built from the parent's, such as
// settings.json:store, so log lines from nested reads show the whole path.
GameSettings GameSettings::GetSection(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) {
        return GameSettings(nlohmann::json::object(), sourceName + ":" + key);
    }
    if (!it->is_object()) {
        LogWrongType(key, "an object");
        return GameSettings(nlohmann::json::object(), sourceName + ":" + key);
    }
    return GameSettings(*it, sourceName + ":" + key);
}

std::vector<GameSettings> GameSettings::GetList(const std::string& key) const {
    std::vector<GameSettings> out;
    auto it = values.find(key);
    if (it == values.end()) {
        return out;
    }
    if (!it->is_array()) {
        LogWrongType(key, "a list");
        return out;
    }
    // The name uses the position in the array, not in the result: for [{}, 5, {}] the result has
    // two entries, named [0] and [2].
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string name = sourceName + ":" + key + "[" + std::to_string(i) + "]";
        if ((*it)[i].is_object()) {
            out.push_back(GameSettings((*it)[i], name));
        } else {
            engine::Debug::LogWarning("GameSettings:: \"" + name + "\" is not an object; skipped.");
        }
    }
    return out;
}
