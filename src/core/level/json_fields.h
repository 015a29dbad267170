// Internal helpers of the level readers: strict typed reads of object members with a short
// error path. Not part of the public level API.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace level_json {

// Reads member `key` of `obj` into `out` when present. Returns false and sets `why` when the
// member is present but not an integer that fits int32. A missing member leaves `out` as is.
inline bool ReadInt32(const nlohmann::json& obj, const char* key, int32_t& out, std::string& why) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            why = std::string("\"") + key + "\": out of int32 range";
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    if (it->is_number_integer()) {
        auto v = it->get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            why = std::string("\"") + key + "\": out of int32 range";
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    why = std::string("\"") + key + "\": not an integer";
    return false;
}

// Reads string member `key` of `obj` into `out` when present; false with `why` if not a string.
inline bool ReadString(const nlohmann::json& obj, const char* key, std::string& out,
                       std::string& why) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    if (!it->is_string()) {
        why = std::string("\"") + key + "\": not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Parses `text` without exceptions; false with `why` when it is not JSON.
inline bool ParseText(std::string_view text, nlohmann::json& out, std::string& why) {
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        why = "not valid JSON";
        return false;
    }
    return true;
}

}  // namespace level_json
