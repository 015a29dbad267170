/*
 * Forwards typed reads and writes of single keys to the engine's preferences. A set runs in a
 * fixed order, store, Save, then read back under the same key, so it returns what the preferences
 * now hold and not merely its argument. Booleans go through the integer calls, so a flag and an
 * int under one key share a value.
 */
#include "util/save_data.h"

#include "engine/player_prefs.h"

namespace Tamsel::Save {

using engine::PlayerPrefs;

int32_t SaveData::GetInt(const std::string& key, int32_t defaultvalue) {
    return PlayerPrefs::GetInt(key, defaultvalue);
}

int32_t SaveData::SetInt(const std::string& key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
    return PlayerPrefs::GetInt(key, value);
}

bool SaveData::GetBool(const std::string& key, bool defaultvalue) {
    // The default becomes 1 or 0 first, so it passes the same test as a stored value; a stored 2
    // reads as false.
    return PlayerPrefs::GetInt(key, defaultvalue ? 1 : 0) == 1;
}

bool SaveData::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    PlayerPrefs::Save();
    return PlayerPrefs::GetInt(key, value ? 1 : 0) == 1;
}

float SaveData::GetFloat(const std::string& key, float defaultvalue) {
    return PlayerPrefs::GetFloat(key, defaultvalue);
}

float SaveData::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
    PlayerPrefs::Save();
    return PlayerPrefs::GetFloat(key, value);
}

std::string SaveData::GetString(const std::string& key, const std::string& defaultvalue) {
    return PlayerPrefs::GetString(key, defaultvalue);
}

std::string SaveData::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::Save();
    return PlayerPrefs::GetString(key, value);
}

}  // namespace Tamsel::Save
