// Reader and writer of level files; see level_data.h for the rules.
#include "core/level/level_data.h"

#include "core/level/json_fields.h"

namespace {

// Callers that don't want the reason pass a null `error`, and the text is then dropped.
bool Fail(std::string* error, std::string why) {
    if (error != nullptr) {
        *error = std::move(why);
    }
    return false;
}

// Prefixes the member's error with the slot's place, giving for example "sl"[3]."x": not an
// integer. Reading stops at the first bad member and may leave the slot half filled; the caller
// then discards it.
bool ReadSlot(const nlohmann::json& j, size_t index, SlotData& slot, std::string& why) {
    const std::string where = "\"sl\"[" + std::to_string(index) + "]";
    if (!j.is_object()) {
        why = where + ": not an object";
        return false;
    }
    std::string inner;
    if (!level_json::ReadInt32(j, "t", slot.t, inner) ||
        !level_json::ReadInt32(j, "g", slot.g, inner) ||
        !level_json::ReadInt32(j, "x", slot.x, inner) ||
        !level_json::ReadInt32(j, "y", slot.y, inner)) {
        why = where + "." + inner;
        return false;
    }
    return true;
}

}  // namespace

std::optional<LevelData> ParseLevelData(std::string_view text, std::string* error) {
    nlohmann::json j;
    std::string why;
    if (!level_json::ParseText(text, j, why)) {
        Fail(error, why);
        return std::nullopt;
    }
    // Looking up a key in a non-object finds nothing, so without this check a file holding just
    // [1, 2] would pass as a level with every member missing.
    if (!j.is_object()) {
        Fail(error, "not a JSON object");
        return std::nullopt;
    }
    LevelData data;
    if (!level_json::ReadInt32(j, "c", data.c, why) ||
        !level_json::ReadInt32(j, "t", data.t, why) ||
        !level_json::ReadInt32(j, "l", data.l, why)) {
        Fail(error, why);
        return std::nullopt;
    }
    // A missing "sl" leaves the slot list as LevelData starts it, but a null one is an error. One
    // bad slot rejects the whole level.
    if (auto it = j.find("sl"); it != j.end()) {
        if (!it->is_array()) {
            Fail(error, "\"sl\": not an array");
            return std::nullopt;
        }
        data.sl.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            SlotData slot;
            if (!ReadSlot((*it)[i], i, slot, why)) {
                Fail(error, why);
                return std::nullopt;
            }
            data.sl.push_back(slot);
        }
    }
    return data;
}

std::string WriteLevelData(const LevelData& data, bool pretty) {
    // The ordered type keeps members in insertion order; plain json would sort them by key.
    nlohmann::ordered_json j;
    j["c"] = data.c;
    j["t"] = data.t;
    j["l"] = data.l;
    // Starting from an explicit array makes a level without slots write [] instead of null, which
    // ParseLevelData would reject.
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const SlotData& s : data.sl) {
        nlohmann::ordered_json o;
        o["t"] = s.t;
        o["g"] = s.g;
        o["x"] = s.x;
        o["y"] = s.y;
        slots.push_back(std::move(o));
    }
    j["sl"] = std::move(slots);
    // Invalid UTF-8 in a string is written as U+FFFD rather than throwing.
    return j.dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
