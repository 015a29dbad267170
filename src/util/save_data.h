// Tamsel::Save::SaveData: the game's thin layer over the engine's preferences. Every set
// writes, flushes at once (durable when it returns) and reads the value back. Booleans are
// stored as 1 and 0; only a stored 1 reads as true.
#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Save {

class SaveData {
public:
    static int32_t GetInt(const std::string& key, int32_t defaultvalue);
    static int32_t SetInt(const std::string& key, int32_t value);
    static bool GetBool(const std::string& key, bool defaultvalue);
    static bool SetBool(const std::string& key, bool value);
    static float GetFloat(const std::string& key, float defaultvalue);
    static float SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultvalue);
    static std::string SetString(const std::string& key, const std::string& value);
};

}  // namespace Tamsel::Save
