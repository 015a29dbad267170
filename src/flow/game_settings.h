// GameSettings: the build's settings (title, store links, and every later setting), read from
// one JSON object in content/settings.json or the file given with --settings. It never fails:
// a missing or malformed file, or a value of the wrong type, logs one line and the caller's
// built-in default is used instead.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class GameSettings {
public:
    GameSettings() = default;

    // The largest settings file read (the shipped one is under 3 KB).
    static constexpr size_t kMaxBytes = 1u << 20;

    // Reads `file`; a missing, malformed or oversized file (or one that is not a regular file)
    // logs one line and gives empty settings.
    static GameSettings Load(const std::filesystem::path& file);
    // Reads settings text; `source` names it in the log line.
    static GameSettings FromText(std::string_view text, std::string_view source);

    // The value under `key`, or `fallback` when absent; a value of another type logs one line
    // and gives `fallback`.
    std::string GetString(const std::string& key, const std::string& fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    double GetFloat(const std::string& key, double fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    // A nested object (a section of later settings), empty settings when absent or not one.
    GameSettings GetSection(const std::string& key) const;
    // The objects of the array under `key`, in order; empty when absent or not an array.
    // Items that are not objects are skipped, with one log line each.
    std::vector<GameSettings> GetList(const std::string& key) const;

    // The raw value under `key` (null when absent), for a section read by its own reader.
    nlohmann::json GetJson(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() ? nlohmann::json() : *it;
    }

    bool Has(const std::string& key) const { return values.contains(key); }

private:
    GameSettings(nlohmann::json object, std::string source)
        : values(std::move(object)), sourceName(std::move(source)) {}
    void LogWrongType(const std::string& key, const char* expected) const;

    nlohmann::json values = nlohmann::json::object();
    std::string sourceName = "settings";
};
